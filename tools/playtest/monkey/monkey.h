#pragma once

#include <string>

#include "playtest/player.h"

namespace tg {

// Plays at random for that long, as the run's seed decides, and ends on the home page. Besides all that fails a Player,
// it fails on what the Watchdog finds and when there is no way home. Returns a line on where it has been.
std::string PlayMonkey(Player& player, double seconds);

}  // namespace tg
