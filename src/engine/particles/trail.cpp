/*
 * Samples the object's place in the world at intervals and draws the samples, newest first, as a
 * chain of quads. OnAnimate only stores and drops points; Draw works out how far each has faded,
 * so the ribbon keeps shrinking between samples.
 */
#include "engine/particles/trail.h"

#include "engine/render/painter.h"
#include "engine/run/time.h"
#include "engine/scene/binder.h"

namespace tg {

constexpr double kSecondsBetweenPoints = 0.04;

void Trail::Bind(Binder& bind) {
  Drawable::Bind(bind);
  bind.Field("sprite", sprite);
  bind.Field("seconds", seconds);
  bind.Field("width", width);
}

void Trail::OnAnimate() {
  const double now = Time::Now();
  if (!points.empty() && now - points.back().time < kSecondsBetweenPoints) return;
  std::erase_if(points, [&](const Point& point) { return now - point.time > seconds; });
  points.push_back({Self().World().origin, now});
}

void Trail::Draw(Painter& painter) const {
  if (!sprite) return;
  const Affine toLocal = Self().World().Inverse();
  const auto corner = [&](Vec2 middle, Vec2 side, float freshness, float v) {
    return Painter::Corner{middle + side * (width / 2 * freshness),
                           {Lerp(sprite->uv.min.x, sprite->uv.max.x, freshness), v},
                           color.WithAlpha(color.a * freshness)};
  };
  const float bottom = sprite->uv.min.y, top = sprite->uv.max.y;
  // The ribbon starts at the object itself, the origin of its own space, so no gap opens between
  // samples.
  Vec2 head;
  float headFreshness = 1;
  for (auto point = points.rbegin(); point != points.rend() && headFreshness > 0; ++point) {
    const Vec2 tail = toLocal.Point(point->position) * kPixelsPerUnit;
    // With 0.15 seconds, a point 0.06 old has freshness 0.6: 0.6 of the width and of the alpha. A
    // point that OnAnimate has yet to drop gives 0, which ends the loop after its quad.
    const float freshness = std::max(0.0f, 1 - static_cast<float>(Time::Now() - point->time) / seconds);
    const Vec2 along = Normalized(head - tail), side(-along.y, along.x);
    painter.Quad(*sprite->texture, {corner(tail, -side, freshness, bottom), corner(head, -side, headFreshness, bottom),
                                    corner(head, side, headFreshness, top), corner(tail, side, freshness, top)});
    head = tail;
    headFreshness = freshness;
  }
}

}  // namespace tg
