#pragma once

#include "playtest/autoplay/hands.h"
#include "playtest/autoplay/patience.h"

namespace tg {

struct Outcome {
  bool won = false;
  double seconds = 0;      // From the start to the last blow.
  float lowestHealth = 1;  // A share of the full health; 0 also for a win after a revive.
};

// Plays a level that has just been started, through its result panel and back to the home page.
Outcome Fight(Hands& hands, Patience& patience);

}  // namespace tg
