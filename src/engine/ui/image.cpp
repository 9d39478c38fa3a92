/*
 * Draws a sprite into its object's rectangle, whole or filled in part. Draw first settles the area
 * and which shares of it to show, as fractions from 0 to 1. It then takes one of four ways: a
 * sector for an unfinished turn, tiles, slices for a sprite with borders, or a plain rectangle.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/scene/binder.h"

namespace tg {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

Vec2 PointIn(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * share; }
Rect PartOf(const Rect& rect, const Rect& shares) { return {PointIn(rect, shares.min), PointIn(rect, shares.max)}; }

// The smaller ratio decides, so the shape touches two sides and is centred between the others. A
// 50 by 50 shape in a 200 by 100 area has ratios 4 and 2, and becomes 100 by 100.
Rect FittedInto(const Rect& area, Vec2 shape) {
  const Vec2 ratio = area.Size() / shape;
  const Vec2 half = shape * std::min(ratio.x, ratio.y) * 0.5f;
  return {area.Center() - half, area.Center() + half};
}

// FromRight at 0.25 keeps x from 0.75 to 1. The two turns and None keep the whole.
Rect FilledShares(ImageFill fill, float amount) {
  Rect shares = kWhole;
  if (fill == ImageFill::FromLeft) shares.max.x = amount;
  if (fill == ImageFill::FromRight) shares.min.x = 1 - amount;
  if (fill == ImageFill::FromBottom) shares.max.y = amount;
  if (fill == ImageFill::FromTop) shares.min.y = 1 - amount;
  return shares;
}

// A bar that has only begun is still as long as its two round ends.
float AtLeastTheEnds(float amount, const Sprite& sprite, const Rect& area, ImageFill fill) {
  const int axis = fill == ImageFill::FromBottom || fill == ImageFill::FromTop ? 1 : 0;
  // Borders of 20 and 20 in a bar 200 long keep the amount at 0.2 or more. The cap at 1 is for an
  // area shorter than its borders.
  return std::max(amount, std::min(1.0f, (sprite.borderMin + sprite.borderMax)[axis] / area.Size()[axis]));
}

// A fan of triangles, one for each eighth of the turn, so that each has one straight outer edge.
void DrawSector(Painter& painter, const Sprite& sprite, const Rect& area, float degrees, Color color) {
  const auto corner = [&](Vec2 share) {
    return Painter::Corner{PointIn(area, share), PointIn(sprite.uv, share), color};
  };
  const auto rim = [&](float swept) {
    const Vec2 way = Rotated({0, 1}, std::copysign(swept, degrees));
    // Dividing by the larger component moves the point from the circle out to the edge of the
    // square. At 45 degrees both components are equal, which gives exactly a corner.
    return corner(0.5f + way * (0.5f / std::max(std::abs(way.x), std::abs(way.y))));
  };
  const Painter::Corner center = corner({0.5f, 0.5f});
  for (float from = 0; from < std::abs(degrees); from += 45) {
    // The centre is given twice, which folds the quad into a triangle. For 100 degrees the steps
    // are 0 to 45, 45 to 90 and 90 to 100.
    painter.Quad(*sprite.texture, {center, center, rim(from), rim(std::min(from + 45, std::abs(degrees)))});
  }
}

}  // namespace

void Image::Bind(Binder& bind) {
  Drawable::Bind(bind);
  bind.Field("sprite", sprite);
  bind.Field("fill", fill);
  bind.Field("fillAmount", fillAmount);
  bind.Field("keepAspect", keepAspect);
  bind.Field("tiled", tiled);
  bind.Field("tileSize", tileSize);
  bind.Field("tileSpacing", tileSpacing);
}

void Image::OnCreate() {
  if (Self().ExtraSize() == Vec2() && Self().AnchorMin() == Self().AnchorMax()) SetNaturalSize();
}

void Image::SetNaturalSize() {
  if (ShownSprite()) Self().SetSize(ShownSprite()->size);
}

void Image::Draw(Painter& painter) const {
  const float amount = fill == ImageFill::None ? 1 : std::min(fillAmount, 1.0f);
  // Written as a negation so that a fill amount that is not a number draws nothing either.
  if (!ShownSprite() || color.a <= 0 || !(amount > 0)) return;
  const Sprite& shown = *ShownSprite();
  const Rect area = keepAspect ? FittedInto(Self().Bounds(), shown.size) : Self().Bounds();
  const Rect shares = FilledShares(fill, amount);

  if (amount < 1 && (fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise)) {
    DrawSector(painter, shown, area, amount * (fill == ImageFill::Clockwise ? -360 : 360), color);
  } else if (tiled) {
    painter.Tiled(shown, PartOf(area, shares), color, {tileSize, tileSpacing});
  } else if (shown.borderMin + shown.borderMax != Vec2()) {
    painter.Sliced(shown, PartOf(area, FilledShares(fill, AtLeastTheEnds(amount, shown, area, fill))), color);
  } else {
    // The same shares cut both the area and the texture coordinates, so a partial fill is cropped
    // and not squeezed.
    painter.Rectangle(*shown.texture, PartOf(area, shares), PartOf(shown.uv, shares), color);
  }
}

}  // namespace tg
