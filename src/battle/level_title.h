#pragma once

#include <string>

#include "engine/text/terms.h"

namespace tg {

// "Level 7", in the player's language.
inline std::string LevelTitle(int level) { return fmt::format("{} {}", Terms::Get("1"), level); }

}  // namespace tg
