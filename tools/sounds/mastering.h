#pragma once

#include "recipe.h"
#include "samples.h"

namespace tg {

// Turns the synthesizer's output into the finished sound: reverb, no offset or rumble, a silent end or a seamless loop,
// and the recipe's loudness. Throws if that loudness would clip.
Samples Master(Samples samples, const Recipe& recipe);

}  // namespace tg
