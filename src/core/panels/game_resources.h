#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace tg {

// A data asset that is a list of sprites.
class GameResources final : public Asset {
 public:
  std::vector<SpritePtr> items;
};

}  // namespace tg
