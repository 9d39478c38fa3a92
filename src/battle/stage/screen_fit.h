#pragma once

#include "engine/base/math.h"

namespace tg {

// How the game lies on a screen. A phone always shows the same width of the field and more sky the taller it is; a
// tablet always shows the same height and more road.
struct ScreenFit {
  static constexpr float kViewBottom = -18;

  static ScreenFit For(Vec2 screen, bool tablet);

  Vec2 canvas;     // In canvas pixels.
  float viewSize;  // Half the view's height, in world units like the rest.
  float viewY;     // Its centre. Its bottom edge is the same on every screen.
  float viewWidth;
  float monsterBornMaxX, bulletRecycleMaxX;
};

}  // namespace tg
