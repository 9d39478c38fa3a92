#include "core/panels/toast.h"

#include <algorithm>

#include "core/panels/ui_manager.h"
#include "core/pools/pool_manager.h"
#include "core/resources/required.h"
#include "engine/scene/binder.h"

namespace tg {

void Toast::Bind(Binder& bind) {
  bind.Field("text", text);
  bind.Handler("Recycle", &Toast::Recycle);
}

void Toast::Recycle() { PoolManager::Instance().Despawn(Self()); }

// As a toast comes and then every frame before the layout, so that none is drawn where the panel on top did not ask.
void ToastManager::OnAnimate() {
  if (std::ranges::any_of(Self().Children(), &Object::Active)) TakeLine();
}

void ToastManager::TakeLine() {
  Self().SetAnchoredPosition(restingPlace);
  const PanelBase* top = UIManager::Existing() ? UIManager::Existing()->TopPanel() : nullptr;
  if (const Object* line = top ? top->Self().FindBelow("ToastLine") : nullptr)
    Self().SetPosition(Vec2(line->Position()));
}

void ToastManager::ShowToast(std::string text) {
  TakeLine();
  Object& toast = *PoolManager::Instance().Spawn(RequiredItem("Toast"));
  toast.name = "ToastItem";
  toast.SetParent(&Self());
  // In canvas pixels, so that it is as large as the rest of the interface on every screen.
  toast.SetLocalScale(1);
  toast.SetLocalPosition(Vec3(0, -100, 0));
  toast.Require<Toast>().Show(std::move(text));
}

}  // namespace tg
