#pragma once

#include "data/enums.h"

namespace tg {

// What a random value from 0 to 1 wins.

// A unit two to five levels below the player's best, the weaker ones more often.
int DrawUnitLevel(int mergeLevel, float random);
// One of the four props, with equal chances.
RewardType DrawProp(float random);

}  // namespace tg
