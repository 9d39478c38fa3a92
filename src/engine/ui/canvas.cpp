/*
 * Sizes interface roots to the screen and paints the interface. A CanvasScaler sets its object's
 * scale, size and position at creation and again on SetMatch. DrawCanvases walks the list from
 * StackInterface, where what lies in front comes later, and paints the running drawables of each
 * entry with that entry's clip and alpha.
 */
#include "engine/ui/canvas.h"

#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/run/run.h"
#include "engine/scene/binder.h"
#include "engine/ui/stacking.h"

namespace tg {
namespace {

// Long lists are mostly out of sight. The margin is for what is drawn beyond its rectangle, such as a skeleton.
bool FarOutsideClip(const StackedObject& entry) {
  constexpr float kMargin = 400;
  if (!entry.clip) return false;
  const Rect bounds = ScreenBounds(*entry.object);
  return !bounds.Overlaps({entry.clip->min - kMargin, entry.clip->max + kMargin});
}

}  // namespace

void Canvas::Bind(Binder& bind) {
  if (const Value* order = bind.Data("sortingOrder")) {
    sortingOrder = order->AsInt();
    overrideSorting = true;
  }
}

void CanvasScaler::Bind(Binder& bind) {
  bind.Field("match", match);
  bind.Field("fit", fit);
}

void CanvasScaler::OnCreate() {
  Self().MarkInterfaceRoot();
  AddInterfaceRoot(Self());
  const Vec2 ratio = ScreenSize() / kReferenceSize;
  // With fit on, the smaller ratio wins and replaces the bound match. A screen of 1536 by 2048 has
  // ratios of about 1.42 and 1.07, so match becomes 1 and the size 1440 by 1920.
  SetMatch(fit ? ratio.y < ratio.x : match);
}

void CanvasScaler::SetMatch(float value) {
  match = value;
  const Vec2 ratio = ScreenSize() / kReferenceSize;
  const float scale = std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
  Self().SetLocalScale(scale);
  Self().SetSize(ScreenSize() / scale);
  Self().SetPosition(ScreenSize() * Self().Pivot());
}

void CanvasGroup::Bind(Binder& bind) {
  bind.Field("alpha", alpha);
  bind.Field("ignoresInput", ignoresInput);
}

void DrawCanvases(Painter& painter) {
  for (const StackedObject& entry : StackInterface()) {
    if (entry.alpha <= 0 || FarOutsideClip(entry)) continue;
    painter.state.clip = entry.clip;
    painter.state.alpha = entry.alpha;
    for (const auto& component : entry.object->Components()) {
      const auto* drawable = dynamic_cast<const Drawable*>(component.get());
      if (drawable && drawable->Running()) drawable->Paint(painter, {});
    }
  }
  // Otherwise the last entry's clip and alpha would carry over to whatever is painted next.
  painter.state = {};
}

}  // namespace tg
