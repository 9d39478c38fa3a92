#include "core/panels/toast.h"

#include <algorithm>

#include "core/panels/ui_manager.h"
#include "core/pools/pool_manager.h"
#include "core/resources/required.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"

namespace tg {

void Toast::Bind(Binder& bind) {
  bind.Field("text", text);
  bind.Handler("Recycle", &Toast::Recycle);
}

void Toast::Recycle() { PoolManager::Instance().Despawn(Self()); }

// Before the layout, so that a toast is first drawn where it stays.
void ToastManager::OnAnimate() {
  PanelBase* top = UIManager::Existing() ? UIManager::Existing()->TopPanel() : nullptr;
  if (top != over.Get()) {
    // What lies under the toasts showing has changed, so they go; those not shown yet take the new line.
    over = top;
    const std::vector<Object*> toasts = Self().Children();
    for (Object* toast : toasts) {
      if (toast->Active() && toast->Require<CanvasGroup>().Alpha() > 0) PoolManager::Instance().Despawn(*toast);
    }
    Self().SetAnchoredPosition(restingPlace);
    const Object* line = top ? top->Self().FindBelow("ToastLine") : nullptr;
    if (line && line->Active()) Self().SetPosition(Vec2(line->Position()));
  }
  for (Object* toast : Self().Children()) {
    if (std::ranges::find(raised, toast) == raised.end()) toast->Require<CanvasGroup>().SetAlpha(1);
  }
  raised.clear();
}

void ToastManager::ShowToast(std::string text) {
  Object& toast = *PoolManager::Instance().Spawn(RequiredItem("Toast"));
  toast.name = "ToastItem";
  toast.SetParent(&Self());
  // In canvas pixels, so that it is as large as the rest of the interface on every screen.
  toast.SetLocalScale(1);
  toast.SetLocalPosition(Vec3(0, -100, 0));
  toast.Require<Toast>().Show(std::move(text));
  toast.Require<CanvasGroup>().SetAlpha(0);
  raised.emplace_back(&toast);
}

}  // namespace tg
