#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tg {

// The window onto the world: upright, without perspective, and centred on its object.
class View final : public Component {
 public:
  // The one that was enabled last, or null. Without one the world is not drawn.
  static View* Main();

  void Bind(Binder& bind) override;

  Affine ToScreen() const;
  Vec2 WorldToScreen(Vec2 point) const { return ToScreen().Point(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse().Point(point); }

  float size = 16;  // Half the height of what is seen, in world units.
  Color background{0, 0, 0, 1};
  Vec2 shakeOffset;

 private:
  void OnEnable() override;
};

}  // namespace tg
