/*
 * Remembers the view enabled last in the run and maps world positions to the screen around it.
 */
#include "engine/render/view.h"

#include "engine/run/run.h"
#include "engine/scene/binder.h"

namespace tg {
namespace {

struct MainView {
  Handle<View> view;
};

}  // namespace

View* View::Main() {
  View* view = RunLocal<MainView>().view;
  // There is no fallback to a view enabled earlier.
  return view && view->Running() ? view : nullptr;
}

void View::Bind(Binder& bind) {
  bind.Field("viewSize", size);
  bind.Field("background", background);
}

Affine View::ToScreen() const {
  const Vec2 middle = ScreenSize() * 0.5f;
  // A screen 1080 high and a size of 16 give 33.75 pixels to a unit.
  const float scale = middle.y / size;
  return Affine::From(middle - (Self().World().origin + shakeOffset) * scale, 0, Vec2(scale));
}

void View::OnEnable() { RunLocal<MainView>().view = this; }

}  // namespace tg
