#include "app/components.h"
#include "engine/scene/registry.h"
#include "home/shop/shop_panel.h"
#include "home/shop/shop_prop_item.h"
#include "home/shop/shop_role_item.h"
#include "home/store/store_panel.h"
#include "home/wheel/turntable_panel.h"

namespace tg {

void RegisterProgressionComponents(ComponentRegistry& registry) {
  registry.Add<ShopPanel>("ShopPanel");
  registry.Add<ShopPropItem>("ShopPropItem");
  registry.Add<ShopRoleItem>("ShopRoleItem");
  registry.Add<StorePanel>("StorePanel");
  registry.Add<TurntablePanel>("TurntablePanel");
}

}  // namespace tg
