/*
 * Registers the components of the home page and of what appears on or over it, under the names
 * that templates use for them. The home folder is split between two functions: air_drops, board,
 * chest, loading, navigation, notices, page, rewards and tutorial are registered here. The screens
 * for check-in, passes, shop, talents and the like are in RegisterProgressionComponents. A
 * component added in the wrong list would still be registered, but would be hard to find.
 */
#include "app/components.h"
#include "engine/scene/registry.h"
#include "home/air_drops/air_drop.h"
#include "home/air_drops/air_drop_panel.h"
#include "home/board/merge_manager.h"
#include "home/board/merge_root.h"
#include "home/board/slot_touch.h"
#include "home/chest/time_package.h"
#include "home/loading/loading_panel.h"
#include "home/navigation/bottom_navigation_bar.h"
#include "home/navigation/currency_bars.h"
#include "home/navigation/red_points.h"
#include "home/navigation/speed_up_button.h"
#include "home/notices/hero_info_panel.h"
#include "home/notices/low_level_panel.h"
#include "home/notices/new_merge_panel.h"
#include "home/notices/plain_notices.h"
#include "home/notices/speed_up_panel.h"
#include "home/page/home_panel.h"
#include "home/rewards/reward_item.h"
#include "home/rewards/reward_panel.h"
#include "home/tutorial/battle_guiders.h"
#include "home/tutorial/home_guiders.h"
#include "home/tutorial/shoot_stay_guider.h"

namespace tg {

void RegisterHomeComponents(ComponentRegistry& registry) {
  // The big and the small drop are separate types, and so are their panels, so a template picks
  // the size by the name it uses.
  registry.Add<BigAirDrop>("BigAirDrop");
  registry.Add<BigAirDropPanel>("BigAirDropPanel");
  registry.Add<SmallAirDrop>("SmallAirDrop");
  registry.Add<SmallAirDropPanel>("SmallAirDropPanel");

  registry.Add<MergeManager>("MergeManager");
  registry.Add<MergeRoot>("MergeRoot");
  registry.Add<SlotTouch>("SlotTouch");

  registry.Add<ChestCollector>("ChestCollector");
  registry.Add<TimePackage>("TimePackage");

  registry.Add<LoadingPanel>("LoadingPanel");

  registry.Add<BottomNavigationBar>("BottomNavigationBar");
  // The three red points are sorted by name among the navigation parts, not kept together, though
  // they share one header.
  registry.Add<CheckinRedPoint>("CheckinRedPoint");
  registry.Add<CoinRoot>("CoinRoot");
  registry.Add<DiamondRoot>("DiamondRoot");
  registry.Add<SpeedUpButton>("SpeedUpButton");
  registry.Add<StoreRedPoint>("StoreRedPoint");
  registry.Add<TurntableRedPoint>("TurntableRedPoint");

  registry.Add<HeroInfoPanel>("HeroInfoPanel");
  // Several notices have no header of their own, this one and MergeLimitPanel among them; the
  // includes from home/notices bring them in.
  registry.Add<LevelLimitPanel>("LevelLimitPanel");
  registry.Add<LowLevelPanel>("LowLevelPanel");
  registry.Add<MergeLimitPanel>("MergeLimitPanel");
  registry.Add<NewMergePanel>("NewMergePanel");
  registry.Add<SpeedUpPanel>("SpeedUpPanel");
  registry.Add<UISpecialLevelPanel>("UISpecialLevelPanel");
  registry.Add<UnlinePanel>("UnlinePanel");

  registry.Add<HomePanel>("HomePanel");

  registry.Add<RewardItem>("RewardItem");
  registry.Add<RewardPanel>("RewardPanel");

  // Guiders for battle are registered here as well, because the folder decides the list and their
  // headers are in home/tutorial.
  registry.Add<BombPropGuider>("BombPropGuider");
  registry.Add<BuyButtonGuider>("BuyButtonGuider");
  registry.Add<FirstStartGuider>("FirstStartGuider");
  registry.Add<MergeGuider>("MergeGuider");
  registry.Add<SecondStartGuider>("SecondStartGuider");
  registry.Add<ShootButtonGuider>("ShootButtonGuider");
  registry.Add<ShootStayGuider>("ShootStayGuider");
}

}  // namespace tg
