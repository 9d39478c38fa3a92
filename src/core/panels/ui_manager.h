#pragma once

#include <map>
#include <typeindex>
#include <typeinfo>

#include "core/panels/panel_base.h"
#include "core/singletons/mono_singleton.h"

namespace tg {

// What the panels need to know of the device. It is handed in with Provide; without it the device is a phone.
struct DeviceShape {
  bool isTablet = false;
};

// Opens, finds and closes panels, at most one of each class. It sits on the root of the interface, which has the layer
// roots "UIRoot" and "WindowRoot" and the bars "CoinRoot" and "DiamondRoot" below it.
//
//   if (auto* shop = UIManager::Instance().OpenPanel<ShopPanel>(page)) co_await shop->IsClosed();
class UIManager final : public MonoSingleton<UIManager> {
 public:
  // Null when the archives hold no template for the class.
  template <std::derived_from<PanelBase> T, class... Args>
  T* OpenPanel(Args&&... para) {
    return static_cast<T*>(OpenPanel(typeid(T), PanelArgs{std::any(std::forward<Args>(para))...}));
  }
  PanelBase* OpenPanel(const std::type_info& panelClass, const PanelArgs& para = {});

  template <std::derived_from<PanelBase> T>
  void ClosePanel() {
    ClosePanel(typeid(T));
  }
  void ClosePanel(const std::type_info& panelClass);

  template <std::derived_from<PanelBase> T>
  T* GetShowingPanel() const {
    return static_cast<T*>(GetShowingPanel(typeid(T)));
  }
  PanelBase* GetShowingPanel(const std::type_info& panelClass) const;
  template <std::derived_from<PanelBase> T>
  bool IsPanelShowing() const {
    return GetShowingPanel<T>() != nullptr;
  }
  // The open panel that is drawn over the others, or null.
  PanelBase* TopPanel() const;

  // Waits until a T is open, and then until it has closed; it looks once a frame.
  template <std::derived_from<PanelBase> T>
  Task<bool> WaitPanelClose() const {
    return WaitPanelClose(&typeid(T));
  }

  // The currency bars. Their classes lie in a layer above: ask for CoinRoot().Require<tg::CoinRoot>().
  Object& CoinRoot() const { return *_coinRoot; }
  Object& DiamondRoot() const { return *_diamondRoot; }

 private:
  void OnCreate() override;
  Task<bool> WaitPanelClose(const std::type_info* panelClass) const;

  std::map<std::type_index, Handle<PanelBase>> panels;
  std::map<PanelOrder, Handle<Object>> panelOrders;
  Handle<Object> _coinRoot, _diamondRoot;
};

}  // namespace tg
