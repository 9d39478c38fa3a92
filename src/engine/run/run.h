#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/run/run_local.h"
#include "engine/run/signal.h"

namespace tg {

// What a run is given from outside. The same setup and the same input give the same game.
struct RunSetup {
  std::uint64_t seed = 1;
  Vec2 screenSize{1080, 1920};  // Fixed for the run; a window of another size only scales the picture.
  std::string contentDir;       // The packed content.
  std::string dataDir;          // Where progress is kept. Empty keeps it in memory.
  std::string systemLanguage = "en";
  std::function<double()> unixTime;  // The calendar clock. Without one it is simulated from startUnixTime.
  double startUnixTime = 1741511100;
  std::function<int(double unixTime)> utcOffset;  // Seconds that local time is ahead. Without one, none.
};

// The parts of a frame, in order. Those from Posted to Animation stand still while the run is suspended.
enum class Phase {
  Input,
  Platform,
  Posted,
  FirstFrame,
  Physics,
  Step,
  Routines,
  Timers,
  Tweens,
  Animation,
  Layout,
  FrameEnd,
  Destroy,
  Save,
  Count
};

// Lets any thread hand work to the main thread. It may outlive its run; the work is then dropped.
class MainThreadQueue {
 public:
  virtual ~MainThreadQueue() = default;
  virtual void Post(Callback work) = 0;
};

// One game from start to end: it owns the scene, the clocks and all that facades keep in RunLocal. There is one at a
// time. Destroying it is like killing the process: no component is told and nothing more is saved.
class Run {
 public:
  explicit Run(RunSetup setup = {});
  ~Run();

  static Run& Current();
  static bool Exists();

  const RunSetup& Setup() const;
  // Plays one frame, all but the drawing.
  void Step(float realSeconds = 1.0f / 60);
  // Adds work to every frame from now on. A system does this when it is first used.
  void Every(Phase phase, Callback work);
  std::shared_ptr<MainThreadQueue> MainThread() const;

  // A suspended game is behind something that covers the whole screen: it takes input, but its time stands.
  void SetSuspended(bool suspended);
  bool Suspended() const;
  void SetFocused(bool focused);
  bool Focused() const;
  Signal<bool>& FocusChanged();

 private:
  friend const Lifetime& WholeRun();
  friend void* run_slots::Get(std::size_t);
  friend void run_slots::Set(std::size_t, std::shared_ptr<void>);

  struct State;
  std::unique_ptr<State> state;
};

inline Vec2 ScreenSize() { return Run::Current().Setup().screenSize; }

}  // namespace tg
