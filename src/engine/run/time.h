#pragma once

#include <cstdint>

namespace tg {

// The run's three clocks, in seconds. Game time follows the time scale, real time does not, and both count from the
// start of the run and move once a frame. The calendar is the device's, which the player can set.
class Time {
 public:
  static double Now();
  static float Delta();
  static double RealNow();
  static float RealDelta();
  static std::int64_t Frame();

  static float Scale();
  static void SetScale(float scale);  // Takes effect with the next frame.

  static double UnixNow();
  static int UtcOffset();  // Seconds that local time is ahead of universal time.
  // As if the player had set the device's clock.
  static void ShiftCalendar(double seconds);

 private:
  friend class Run;
  static void Advance(float realSeconds, bool suspended);
};

}  // namespace tg
