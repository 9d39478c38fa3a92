#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"

namespace tg {

// One page of an atlas. It stays packed in memory until something of it is first drawn, so a run without a window
// never decodes a picture.
class Texture final : public Asset {
 public:
  // A piece of white with this coverage, a byte to a texel, top row first.
  struct Patch {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
  };

  std::string packed;  // See page_bands.h.
  // A page without a file is a square of this side that is filled while the game runs. The renderer takes the patches.
  int side = 0;
  mutable std::vector<Patch> patches;
  // Whatever the renderer keeps for it.
  mutable std::shared_ptr<void> uploaded;
};

// A picture within an atlas page. Lengths are canvas pixels, whatever the density of its texels.
class Sprite final : public Asset {
 public:
  static std::string PathOf(std::string_view name) {
    return "Assets/MainResources/Textures/" + std::string(name) + ".png";
  }
  // Where it lies when its pivot is at the origin.
  Rect Bounds() const { return {-pivot * size, (1.0f - pivot) * size}; }

  AssetPtr<Texture> texture;
  Rect uv;  // `min` belongs to the sprite's bottom left corner; v counts down from the page's top row.
  Vec2 size;
  Vec2 pivot;                 // As a share of the size, from the bottom left corner.
  Vec2 borderMin, borderMax;  // The slice borders: left and bottom, right and top.
};

using SpritePtr = AssetPtr<Sprite>;

}  // namespace tg
