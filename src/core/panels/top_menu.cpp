/*
 * Fits the top bar to the screen's shape by widening it to the design width and adding height on
 * tall screens.
 */
#include "core/panels/top_menu.h"

#include <algorithm>

#include "engine/run/run.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"

namespace tg {

void TopMenu::Bind(Binder& bind) { bind.Field("testBanner", testBanner); }

void TopMenu::FitScreen() {
  constexpr Vec2 kDesign = CanvasScaler::kReferenceSize;
  constexpr float kMaxGrowth = 120;
  // In design units. For a design of 1080 by 1920, a 1080 by 2400 screen has 480 over; half is
  // 240, which is cut to 120.
  const float excess = kDesign.x / ScreenSize().x * ScreenSize().y - kDesign.y;
  // Read anew at each call, so a second call on a tall screen would grow the bar again.
  originHeight = Self().Size().y;
  Self().SetSize({kDesign.x, originHeight + std::clamp(excess * 0.5f, 0.0f, kMaxGrowth)});
}

}  // namespace tg
