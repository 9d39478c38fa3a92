#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "app/app.h"
#include "common/temp_folder.h"
#include "engine/scene/object.h"

namespace tg {

class Offscreen;

struct PlaytestFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Plays the real game without a window, on a simulated clock and through the real hit test. Whatever cannot be done
// throws a PlaytestFailure, and so does a frame that logs an error nobody has allowed.
class Player {
 public:
  // Without a data folder in the setup it uses a temporary one, so that progress still survives a restart.
  explicit Player(RunSetup setup = {}, Settings settings = {});
  ~Player();

  // The game starts with the first frame. Until then the run is there to write saved values into.
  void Start();
  // Plays the first frame, which saves what the start wrote, unless that has been played.
  void FinishStarting();
  // A server answers in real time, so frames take theirs while a web request is under way.
  void Step(int frames = 1);
  void Wait(double seconds);
  // False if the time ran out first.
  bool WaitUntil(const std::function<bool()>& done, double seconds);
  // Ends the run without warning and prepares another.
  void Restart(double secondsAway = 0);
  bool Restarted() const { return restarted; }

  void Tap(const Object& target);
  void Hold(const Object& target);
  void Drag(const Object& from, const Object& to);
  void Press(Vec2 screenPoint);
  void MoveTo(Vec2 screenPoint, int frames);
  void Release();
  void Type(std::string text);

  void AllowError(std::string text);  // Errors that contain it no longer fail.
  void PrintLog();                    // To standard error, also after a restart.
  void Screenshot(const std::string& pngPath);
  double SecondsPlayed() const { return secondsPlayed; }  // Over all runs.

 private:
  void MakeApp();
  void ThrowOnError();

  RunSetup setup;
  Settings settings;
  std::optional<TempFolder> temporaryFolder;
  std::unique_ptr<Offscreen> offscreen;
  std::unique_ptr<App> app;
  bool started = false, stepped = false, restarted = false, printsLog = false;
  double secondsPlayed = 0;
  Vec2 pointer;
  std::vector<std::string> allowedErrors;
  std::string firstError;
};

}  // namespace tg
