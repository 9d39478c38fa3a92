#include "app/components.h"
#include "engine/scene/registry.h"
#include "home/passes/passes_grow_item.h"
#include "home/passes/passes_season_item.h"
#include "home/passes/ui_passes_panel.h"
#include "home/shop/shop_panel.h"
#include "home/shop/shop_prop_item.h"
#include "home/shop/shop_role_item.h"
#include "home/store/store_panel.h"
#include "home/talents/talent_bubble.h"
#include "home/talents/talent_item.h"
#include "home/talents/talent_level_root.h"
#include "home/talents/talent_panel.h"
#include "home/talents/talent_scroll_rect.h"
#include "home/wheel/turntable_panel.h"

namespace tg {

void RegisterProgressionComponents(ComponentRegistry& registry) {
  registry.Add<TalentPanel>("TalentPanel");
  registry.Add<TalentLevelRoot>("TalentLevelRoot");
  registry.Add<TalentItem>("TalentItem");
  registry.Add<TalentBubble>("TalentBubble");
  registry.Add<TalentScrollRect>("TalentScrollRect");
  registry.Add<UIPassesPanel>("UIPassesPanel");
  registry.Add<PassesGrowItem>("PassesGrowItem");
  registry.Add<PassesGrowItemController>("PassesGrowItemController");
  registry.Add<PassesSeasonItem>("PassesSeasonItem");
  registry.Add<PassesSeasonItemController>("PassesSeasonItemController");
  registry.Add<ShopPanel>("ShopPanel");
  registry.Add<ShopPropItem>("ShopPropItem");
  registry.Add<ShopRoleItem>("ShopRoleItem");
  registry.Add<StorePanel>("StorePanel");
  registry.Add<TurntablePanel>("TurntablePanel");
}

}  // namespace tg
