#pragma once

#include "app/settings.h"
#include "engine/run/run.h"

namespace tg {

// The whole game, from start to end. It needs no window: step it, and draw it or not. Destroying it is like killing the
// process, and another can follow.
//
// Between making one and starting it, the run exists but the game does not. That is the time to listen to the log,
// write saved values and provide devices.
class App {
 public:
  // Without a content folder in the setup, it is the one beside the program.
  explicit App(RunSetup setup = {}, Settings settings = {});

  // Writes the log to standard error from now on.
  void PrintLog();
  // Opens the saved progress, runs the start-up step and creates the scene. Throws, in words meant for the player, when
  // the data folder or the content cannot be used.
  void Start();
  void Step() { run.Step(); }

 private:
  Settings settings;
  Run run;
};

}  // namespace tg
