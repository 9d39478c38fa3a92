#pragma once

#include "playtest/player.h"

namespace tg {

// Plays on from any screen like a sensible person, until that level is won, and prints a line
// for each level on the way. It reads the game's state freely but changes it only through input. Throws a
// PlaytestFailure when it is stuck: in a popup, in a level, or for hours before one that it cannot win.
void Autoplay(Player& player, int lastLevel, bool watchesVideos);

}  // namespace tg
