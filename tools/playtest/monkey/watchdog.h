#pragma once

#include <optional>
#include <set>

#include "playtest/player.h"

namespace tg {

// Knows what must hold whatever the player does: no balance is negative, the saved board is the one being played, game
// time stands only behind a screen that holds it, and what is drawn has a place. It throws a PlaytestFailure otherwise.
class Watchdog {
 public:
  explicit Watchdog(Player& player) : player(player) {}

  // Lets time pass, and looks at every frame.
  void Wait(double seconds);
  // Takes a longer look, and draws the frame for nobody to see.
  void Inspect();

  const std::set<std::string>& ScreensSeen() const { return screensSeen; }  // Panels and guides.

 private:
  void CheckFrame();

  Player& player;
  std::optional<double> stoppedSince;
  std::set<std::string> screensSeen;
};

}  // namespace tg
