/*
 * Chooses by draw mode which of the painter's methods draws the sprite, after Drawable::Paint has
 * set the painter's state.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/binder.h"

namespace tg {

void SpriteRenderer::Bind(Binder& bind) {
  Drawable::Bind(bind);
  bind.Field("sprite", sprite);
  bind.Field("drawMode", drawMode);
  bind.Field("drawSize", drawSize);
  bind.Field("_OffsetX", offsetX);
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (!sprite) return;

  // Undoes the division by the same constant in Paint, so that drawSize comes out in world units.
  const Vec2 size = drawSize * kPixelsPerUnit;
  const Rect area{-sprite->pivot * size, (1.0f - sprite->pivot) * size};
  switch (drawMode) {
    case DrawMode::Simple:
      return painter.Picture(*sprite, sprite->Bounds(), color);
    case DrawMode::Sliced:
      return painter.Sliced(*sprite, area, color);
    case DrawMode::Tiled:
      // With no size given, Tiled uses the sprite's own.
      return painter.Tiled(*sprite, area, color, {.scroll = offsetX});
  }
}

}  // namespace tg
