/*
 * Turns pictures into textured quads, which all pass through Rectangle to the virtual Quad.
 * Positions stay in the caller's space: the state's transform is not applied here, and only Tiled
 * reads it, to find what can be seen.
 */
#include "engine/render/painter.h"

#include <algorithm>

#include "engine/run/run.h"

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
  // Borders of 40 in an area 20 wide give a fit of 0.5. An axis without borders sets no limit.
  for (const int axis : {0, 1}) {
    if (borders[axis] > 0) fit = std::min(fit, area.Size()[axis] / borders[axis]);
  }
  if (fit <= 0) return;

  // Only the cuts take the fit. The texture is still cut at the full borders, so a shrunken border
  // shows its whole picture.
  const Vec2 cuts[] = {area.min, area.min + sprite.borderMin * fit, area.max - sprite.borderMax * fit, area.max};
  const Vec2 uvs[] = {sprite.uv.min, UvAt(sprite, sprite.borderMin / sprite.size),
                      UvAt(sprite, 1.0f - sprite.borderMax / sprite.size), sprite.uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect piece{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
      // Skips a missing border, and the middle when the borders use up the area.
      if (piece.max.x <= piece.min.x || piece.max.y <= piece.min.y) continue;
      Rectangle(*sprite.texture, piece, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
    }
  }
}

// The area may be many screens long, so only the tiles that can be seen are drawn.
void Painter::Tiled(const Sprite& sprite, Rect area, Color color, const Tiling& tiling) {
  const Rect seen = state.transform.Inverse().Box(state.clip.value_or(Rect{{}, ScreenSize()})).Intersection(area);
  const Vec2 size = tiling.size.x > 0 && tiling.size.y > 0 ? tiling.size : sprite.size;
  // A negative gap counts as none, so a step is never shorter than a tile.
  const Vec2 step = size + glm::max(tiling.spacing, Vec2());
  // Only the fraction of the scroll matters. With the area at 0, a step of 100 and a scroll of
  // 2.25, the origin is -25; if sight begins at 730, the first tile is at 675.
  const Vec2 origin = area.min - Vec2(glm::fract(tiling.scroll) * step.x, 0);
  const Vec2 first = origin + glm::floor((seen.min - origin) / step) * step;
  for (Vec2 tile = first; tile.y < seen.max.y; tile.y += step.y) {
    for (tile.x = first.x; tile.x < seen.max.x; tile.x += step.x) {
      const Rect piece = Rect{tile, tile + size}.Intersection(area);
      // Taken from the cut piece, so that a tile at the edge is cropped and not squeezed.
      const auto uvAt = [&](Vec2 point) { return UvAt(sprite, (point - tile) / size); };
      Rectangle(*sprite.texture, piece, {uvAt(piece.min), uvAt(piece.max)}, color);
    }
  }
}

}  // namespace tg
