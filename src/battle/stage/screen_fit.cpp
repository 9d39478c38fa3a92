/*
 * Turns a screen's size into a canvas with one side fixed, then derives the view's measures from
 * that canvas.
 */
#include "battle/stage/screen_fit.h"

namespace tg {
namespace {

constexpr Vec2 kCanvas{1080, 1920};

}  // namespace

ScreenFit ScreenFit::For(Vec2 screen, bool tablet) {
  // A 1536 by 2048 tablet gets a canvas of 1440 by 1920.
  const Vec2 canvas =
      tablet ? Vec2(kCanvas.y * screen.x / screen.y, kCanvas.y) : Vec2(kCanvas.x, kCanvas.x * screen.y / screen.x);
  const Vec2 view = canvas / kPixelsPerUnit;
  return {.canvas = canvas,
          .viewSize = view.y / 2,
          .viewY = kViewBottom + view.y / 2,
          .viewWidth = view.x,
          .monsterBornMaxX = tablet ? 12.0f : 10.0f,
          .bulletRecycleMaxX = tablet ? 14.0f : 12.0f};
}

}  // namespace tg
