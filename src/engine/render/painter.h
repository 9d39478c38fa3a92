#pragma once

#include <array>
#include <optional>

#include "engine/base/color.h"
#include "engine/render/sprite.h"

namespace tg {

// Takes textured quads, back to front, and batches them.
class Painter {
 public:
  struct Corner {
    Vec2 position, uv;
    Color color;
  };

  // What applies to every quad until it is changed.
  struct State {
    Affine transform;          // From the quad's positions to the screen, counted from its bottom left corner.
    std::optional<Rect> clip;  // On the screen.
    float alpha = 1;
    bool grey = false, additive = false;
    Color fillColor;
    float fillPhase = 0;  // How far the picture's colours give way to fillColor.
  };

  struct Tiling {
    Vec2 size;         // Of one tile; the sprite's own unless given.
    Vec2 spacing;      // The gap between two.
    float scroll = 0;  // By how many tiles they have moved to the left.
  };

  virtual ~Painter() = default;

  // The corners go round the quad; repeat one for a triangle.
  virtual void Quad(const Texture& texture, const std::array<Corner, 4>& corners) = 0;

  void Rectangle(const Texture& texture, Rect area, Rect uv, Color color);
  void Picture(const Sprite& sprite, Rect area, Color color) { Rectangle(*sprite.texture, area, sprite.uv, color); }
  // Stretches the middle and keeps the borders, which shrink only when the area is too small for them.
  void Sliced(const Sprite& sprite, Rect area, Color color);
  // Repeats the sprite from the area's bottom left corner.
  void Tiled(const Sprite& sprite, Rect area, Color color, const Tiling& tiling);

  State state;
  float pixelScale = 1;  // Pixels of the window, or of the screenshot, to one of the screen.
};

}  // namespace tg
