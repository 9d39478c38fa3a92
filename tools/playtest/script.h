#pragma once

#include <iosfwd>

#include "playtest/player.h"

namespace tg {

// Plays a script, as docs/testing.md describes them. A failure says which line it was and what was on the screen.
void PlayScript(Player& player, std::istream& script);
void PlayScript(Player& player, const std::string& script);

}  // namespace tg
