#include "core/panels/ui_manager.h"

#include <algorithm>

#include "core/resources/resource_loader.h"
#include "core/singletons/type_name.h"
#include "engine/assets/archive.h"
#include "engine/ui/canvas.h"

namespace tg {

void UIManager::OnCreate() {
  if (const auto* device = Provided<DeviceShape>(); device && device->isTablet) {
    for (CanvasScaler* scaler : Scene::Current().FindAll<CanvasScaler>()) scaler->SetMatch(1);
  }
  for (const PanelOrder order : {PanelOrder::UIRoot, PanelOrder::WindowRoot}) {
    panelOrders[order] = Self().FindBelow(EnumName(order));
  }
  _coinRoot = Self().FindBelow("CoinRoot");
  _diamondRoot = Self().FindBelow("DiamondRoot");
}

PanelBase* UIManager::OpenPanel(const std::type_info& panelClass, const PanelArgs& para) {
  PanelBase* panel = GetShowingPanel(panelClass);
  if (!panel) {
    const std::string key = TypeName(panelClass);
    const TemplatePtr source = ResourceLoader::LoadPanel(key);
    if (!source) return nullptr;
    Object& object = source->Instantiate();
    object.name = key;
    panel = object.Get<PanelBase>();
    if (!panel || typeid(*panel) != panelClass) {
      object.Destroy();
      throw ContentError("The template " + key + " lacks the component of that name");
    }
    panels[panelClass] = panel;
    Guarded([&] { panel->OnInit(); });
    if (panel->closing) return panel;
    object.SetParent(panelOrders[panel->panelOrder]);
  }
  panel->OnShow(para);
  return panel;
}

void UIManager::ClosePanel(const std::type_info& panelClass) {
  PanelBase* panel = GetShowingPanel(panelClass);
  if (!panel || panel->closing) return;
  panel->closing = true;
  // A panel whose hook fails must still go, and let go of those who wait: it may be covering the whole game.
  Guarded([&] { panel->OnClose(); });
  panel->closed.Complete();
  panels.erase(panelClass);
  panel->Self().Destroy();
  UnloadUnusedAssets();
  // Nothing more: memory here is freed as it is let go of, and there is no collector to run.
}

PanelBase* UIManager::GetShowingPanel(const std::type_info& panelClass) const {
  const auto found = panels.find(panelClass);
  return found == panels.end() ? nullptr : found->second.Get();
}

PanelBase* UIManager::TopPanel() const {
  // Windows lie over pages, and within a layer the panel opened last lies over the others.
  const auto rank = [](const PanelBase& open) {
    const auto& siblings = open.Self().Parent()->Children();
    return std::pair(open.panelOrder, std::ranges::find(siblings, &open.Self()) - siblings.begin());
  };
  PanelBase* top = nullptr;
  for (const auto& entry : panels) {
    PanelBase* panel = entry.second.Get();
    if (panel && panel->Self().Parent() && (!top || rank(*top) < rank(*panel))) top = panel;
  }
  return top;
}

Task<bool> UIManager::WaitPanelClose(const std::type_info* panelClass) const {
  while (!GetShowingPanel(*panelClass)) co_await NextFrame();
  // Unlike those who await IsClosed, this resumes on the frame loop, once the close has run to its end.
  const Completion closed = GetShowingPanel(*panelClass)->IsClosed();
  while (!closed.Done()) co_await NextFrame();
  co_return true;
}

}  // namespace tg
