#include "engine/render/painter.h"

#include <algorithm>

namespace tg {
namespace {

// A texture coordinate from shares of the sprite's width and height.
Vec2 UvAt(const Sprite& sprite, Vec2 share) { return sprite.uv.min + sprite.uv.Size() * share; }

}  // namespace

void Painter::Rectangle(const Texture& texture, Rect area, Rect uv, Color color) {
  Quad(texture, {{{area.min, uv.min, color},
                  {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
                  {area.max, uv.max, color},
                  {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}}});
}

void Painter::Sliced(const Sprite& sprite, Rect area, Color color) {
  const Vec2 borders = sprite.borderMin + sprite.borderMax;
  // Both axes shrink together, so that a round corner stays round.
  float fit = 1;
  for (const int axis : {0, 1}) {
    if (borders[axis] > 0) fit = std::min(fit, area.Size()[axis] / borders[axis]);
  }
  if (fit <= 0) return;

  const Vec2 cuts[] = {area.min, area.min + sprite.borderMin * fit, area.max - sprite.borderMax * fit, area.max};
  const Vec2 uvs[] = {sprite.uv.min, UvAt(sprite, sprite.borderMin / sprite.size),
                      UvAt(sprite, 1.0f - sprite.borderMax / sprite.size), sprite.uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect piece{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
      if (piece.max.x <= piece.min.x || piece.max.y <= piece.min.y) continue;
      Rectangle(*sprite.texture, piece, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
    }
  }
}

void Painter::Tiled(const Sprite& sprite, Rect area, Color color, float scroll) {
  const Vec2 first = area.min - Vec2((scroll - std::floor(scroll)) * sprite.size.x, 0);
  for (Vec2 tile = first; tile.y < area.max.y; tile.y += sprite.size.y) {
    for (tile.x = first.x; tile.x < area.max.x; tile.x += sprite.size.x) {
      const Rect piece{{std::max(tile.x, area.min.x), tile.y},
                       {std::min(tile.x + sprite.size.x, area.max.x), std::min(tile.y + sprite.size.y, area.max.y)}};
      const auto uvAt = [&](Vec2 point) { return UvAt(sprite, (point - tile) / sprite.size); };
      Rectangle(*sprite.texture, piece, {uvAt(piece.min), uvAt(piece.max)}, color);
    }
  }
}

}  // namespace tg
