#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tg {

// A ribbon through the places of the world where its object has lately been, thinning and fading towards the tail.
// The sprite is stretched along it, with its right edge at the head.
class Trail final : public Drawable {
 public:
  void Bind(Binder& bind) override;
  // Forgets the way so far; call it after moving the object by a jump.
  void Clear() { points.clear(); }

 private:
  struct Point {
    Vec2 position;
    double time;
  };

  void OnAnimate() override;
  void Draw(Painter& painter) const override;

  SpritePtr sprite;
  float seconds = 0.15f, width = 20;
  std::vector<Point> points;  // The oldest first.
};

}  // namespace tg
