#pragma once

#include "engine/base/math.h"

namespace tg {

// Positions between the interface and the world, for things that fly from one to the other. Both take the world
// position of an interface object, which is its place on the screen.
class PositionConvert {
 public:
  // The point of the world that is seen there.
  static Vec2 ConvertUITo2D(Vec3 position);
  // The same place in canvas pixels, from the bottom left corner of the panel manager's canvas.
  static Vec2 ConvertUIToScreenPos(Vec3 position);
};

}  // namespace tg
