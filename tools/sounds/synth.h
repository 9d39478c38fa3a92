#pragma once

#include "recipe.h"
#include "samples.h"

namespace tg {

// Plays a recipe's tracks together, until the last note has died away. Music is stereo, effects are mono.
Samples Synthesize(const Recipe& recipe);

}  // namespace tg
