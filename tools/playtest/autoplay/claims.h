#pragma once

#include "playtest/autoplay/hands.h"
#include "playtest/autoplay/patience.h"

// Both start and end on the home page.
namespace tg {

// Follows the red points: the check-in, the tasks, the store's daily gifts and the passes. Opens a chest that is ready.
void ClaimWhatIsFree(Hands& hands);

// Takes the stage gift whenever there is one, and the other offers in turn as patience allows.
void WatchVideos(Hands& hands, Patience& patience);

}  // namespace tg
