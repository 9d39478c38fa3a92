#pragma once

namespace tg {

// Keeps the game at sixty frames a second, whatever the monitor does. Times are seconds on any steady clock.
class FramePacer {
 public:
  static constexpr double kFrame = 1.0 / 60;
  // A longer hold-up than this many frames is not caught up with.
  static constexpr int kMostFrames = 15;

  explicit FramePacer(double now) : due(now) {}

  // When the next frame is due.
  double Due() const { return due; }
  // How many frames to play now: one, or more when drawing is slow.
  int TakeFrames(double now);

 private:
  double due;
};

}  // namespace tg
