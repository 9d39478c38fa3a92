#pragma once

#include "common/temp_folder.h"
#include "engine/prefs/save_file.h"
#include "program/process.h"

namespace tg {

// The real program on a data folder of its own, and what can be seen of it from outside. It draws offscreen unless it
// is given a display.
class RealGame {
 public:
  static constexpr int kWidth = 270, kHeight = 480;  // Of its window.

  RealGame();

  void Launch();
  void LaunchToHomePage();
  // Throws as soon as the program ends instead.
  void Await(const std::string& what, const std::function<bool()>& done);

  // A copy of the save, to start another run from while this one does not write.
  void CopySaveTo(const std::string& otherFolder) const;
  // What the game has committed, read as it runs without locking the save or tidying up after a kill. Empty when
  // there is none.
  std::string Saved(const std::string& key) const;
  // The lines of analytics.jsonl that contain the text.
  int Reports(const std::string& text) const;

  const TempFolder folder;
  std::string program = TINGUARD_PROGRAM;
  Process::Environment environment;
  std::optional<Process> process;
};

}  // namespace tg
