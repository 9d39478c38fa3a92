#pragma once

#include "engine/run/random.h"
#include "playtest/monkey/watchdog.h"

namespace tg {

// Gets to the home page by input alone: closes what is open, does what a guide asks, leaves a level or sits it out.
// Home is where time runs and the start button can be pressed. Throws a PlaytestFailure when it cannot get there.
void WalkHome(Player& player, Watchdog& watchdog, RandomStream& random);

}  // namespace tg
