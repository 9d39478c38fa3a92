/*
 * Registers the components of the screens through which a player progresses or changes settings,
 * under the names that templates use for them. All their headers are under home, in the folders
 * checkin, debug, passes, settings, shop, store, talents and wheel. The rest of home is in
 * RegisterHomeComponents.
 */
#include "app/components.h"
#include "engine/scene/registry.h"
#include "home/checkin/checkin_panel.h"
#include "home/checkin/sign_milestones.h"
#include "home/checkin/sign_page.h"
#include "home/checkin/task_page.h"
#include "home/debug/gm_panel.h"
#include "home/passes/passes_grow_item.h"
#include "home/passes/passes_season_item.h"
#include "home/passes/ui_passes_panel.h"
#include "home/settings/android_praise_panel.h"
#include "home/settings/feed_back_panel.h"
#include "home/settings/settings_panel.h"
#include "home/settings/tmp_click_text.h"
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
  // The panel, its roots and its items are separate components, so a template can place each on
  // its own object. The task page's parts close this group.
  registry.Add<CheckinPanel>("CheckinPanel");
  registry.Add<CheckinSignDailyRoot>("CheckinSignDailyRoot");
  registry.Add<CheckinSignRewardItem>("CheckinSignRewardItem");
  registry.Add<CheckinSignRewardRoot>("CheckinSignRewardRoot");
  registry.Add<CheckinSignRoot>("CheckinSignRoot");
  registry.Add<CheckinTaskRoot>("CheckinTaskRoot");
  registry.Add<TaskItem>("TaskItem");

  // Registration does not depend on the run mode, so this name resolves in a release run too;
  // whether the panel can be reached must be settled elsewhere.
  registry.Add<GMPanel>("GMPanel");

  // An item and its controller are two types with two names, for the growth pass here and the
  // season pass below.
  registry.Add<PassesGrowItem>("PassesGrowItem");
  registry.Add<PassesGrowItemController>("PassesGrowItemController");
  registry.Add<PassesSeasonItem>("PassesSeasonItem");
  registry.Add<PassesSeasonItemController>("PassesSeasonItemController");
  registry.Add<UIPassesPanel>("UIPassesPanel");

  registry.Add<AndroidPraisePanel>("AndroidPraisePanel");
  registry.Add<FeedBackPanel>("FeedBackPanel");
  registry.Add<SettingsPanel>("SettingsPanel");
  registry.Add<TmpClickText>("TmpClickText");

  registry.Add<ShopPanel>("ShopPanel");
  registry.Add<ShopPropItem>("ShopPropItem");
  registry.Add<ShopRoleItem>("ShopRoleItem");

  registry.Add<StorePanel>("StorePanel");

  // The bubble, the items, the level root and the scroll area are named apart from the panel that
  // they go with.
  registry.Add<TalentBubble>("TalentBubble");
  registry.Add<TalentItem>("TalentItem");
  registry.Add<TalentLevelRoot>("TalentLevelRoot");
  registry.Add<TalentPanel>("TalentPanel");
  registry.Add<TalentScrollRect>("TalentScrollRect");

  registry.Add<TurntablePanel>("TurntablePanel");
}

}  // namespace tg
