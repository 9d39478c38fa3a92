#pragma once

namespace tg {

// The saved state of the timed chest: how many wait, and the countdown of the next.
class ChestStock {
 public:
  static bool Unlocked();  // A chest has arrived at some time.
  static int Count();
  static int SecondsLeft();
  static bool Ready() { return Count() > 0 && SecondsLeft() <= 0; }

  // A countdown that is under way goes on.
  static void Add();
  // One second, if a chest is waiting for it.
  static void CountDown();
  // Takes one chest and starts the countdown afresh. False when there is none.
  static bool Take();
};

}  // namespace tg
