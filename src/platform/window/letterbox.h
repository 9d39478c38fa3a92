#pragma once

#include <algorithm>

#include "engine/base/math.h"

namespace tg {

// Where the screen lies in a window: as large as fits, in the middle, and keeping its shape.
struct Letterbox {
  Letterbox(Vec2 screen, Vec2 window)
      : window(window),
        scale(std::min(window.x / screen.x, window.y / screen.y)),
        margin((window - screen * scale) * 0.5f) {}

  // A window counts from its top left corner, the screen from its bottom left.
  Vec2 ToScreen(Vec2 inWindow) const { return (Vec2(inWindow.x, window.y - inWindow.y) - margin) / scale; }
  Vec2 ToWindow(Vec2 onScreen) const {
    const Vec2 point = onScreen * scale + margin;
    return {point.x, window.y - point.y};
  }

  Vec2 window;
  float scale;
  Vec2 margin;
};

}  // namespace tg
