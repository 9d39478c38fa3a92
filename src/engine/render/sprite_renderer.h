#pragma once

#include "engine/base/named_enum.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tg {

// Simple shows the sprite at its own size. The others fill `drawSize`, by stretching its middle or by repeating it.
TG_ENUM(DrawMode, Simple, Sliced, Tiled);

// A picture in the world, with the sprite's pivot on its object.
class SpriteRenderer final : public Drawable {
 public:
  void Bind(Binder& bind) override;

  SpritePtr sprite;
  DrawMode drawMode = DrawMode::Simple;
  Vec2 drawSize{1, 1};  // World units.
  float offsetX = 0;    // "_OffsetX": how many tiles a tiled picture has scrolled to the left.

 private:
  void Draw(Painter& painter) const override;
};

}  // namespace tg
