#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tg {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;
// Art is measured in canvas pixels; this many make one unit of the world.
inline constexpr float kPixelsPerUnit = 60.0f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
// The unit vector, or zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) { return Length(v) > 1e-5f ? v / Length(v) : Vec2(); }
inline Vec2 Rotated(Vec2 v, float degrees) {
  const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// An upright rectangle. As everywhere, y points up.
struct Rect {
  Vec2 min, max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool operator==(const Rect&) const = default;
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  // Has no size when the two do not overlap.
  Rect Intersection(const Rect& o) const {
    const Vec2 low = glm::max(min, o.min);
    return {low, glm::max(low, glm::min(max, o.max))};
  }
};

// A placement in the plane: where the two axes and the origin end up.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin;

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 axis = degrees == 0 ? Vec2(1, 0) : Rotated({1, 0}, degrees);
    return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
  }
  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return origin + Direction(p); }
  // The upright box around where the rectangle ends up.
  Rect Box(const Rect& rect) const {
    const Vec2 center = Point(rect.Center());
    const Vec2 reach = (glm::abs(x * rect.Size().x) + glm::abs(y * rect.Size().y)) * 0.5f;
    return {center - reach, center + reach};
  }
  Affine operator*(const Affine& inner) const { return {Direction(inner.x), Direction(inner.y), Point(inner.origin)}; }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // A placement that has been scaled to nothing has no inverse, and maps everything to the origin.
  Affine Inverse() const {
    const float k = Determinant() == 0 ? 0 : 1 / Determinant();
    Affine inverse{Vec2(y.y, -x.y) * k, Vec2(-y.x, x.x) * k, {}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

}  // namespace tg
