#pragma once

#include <functional>

#include "pack_options.h"
#include "reference_check.h"

namespace tg {

// What the packer has to be told of the game.
struct GameRules {
  std::function<void()> registerComponents;
  std::function<void(const ReferenceCheck&)> checkTables;
};

// The whole content build. It starts runs of its own, so none may exist. Even with faults it writes what it could make.
void Pack(const PackOptions& options, const GameRules& game, Report& report);

}  // namespace tg
