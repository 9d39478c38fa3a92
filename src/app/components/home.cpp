#include "app/components.h"
#include "engine/scene/registry.h"
#include "home/board/merge_manager.h"
#include "home/board/merge_root.h"
#include "home/board/slot_touch.h"
#include "home/navigation/bottom_navigation_bar.h"
#include "home/navigation/currency_bars.h"
#include "home/navigation/red_points.h"
#include "home/navigation/speed_up_button.h"
#include "home/page/home_panel.h"
#include "home/rewards/reward_item.h"
#include "home/rewards/reward_panel.h"

namespace tg {

void RegisterHomeComponents(ComponentRegistry& registry) {
  registry.Add<MergeManager>("MergeManager");
  registry.Add<MergeRoot>("MergeRoot");
  registry.Add<SlotTouch>("SlotTouch");
  registry.Add<RewardPanel>("RewardPanel");
  registry.Add<RewardItem>("RewardItem");
  registry.Add<HomePanel>("HomePanel");
  registry.Add<BottomNavigationBar>("BottomNavigationBar");
  registry.Add<CoinRoot>("CoinRoot");
  registry.Add<DiamondRoot>("DiamondRoot");
  registry.Add<SpeedUpButton>("SpeedUpButton");
  registry.Add<CheckinRedPoint>("CheckinRedPoint");
  registry.Add<StoreRedPoint>("StoreRedPoint");
  registry.Add<TurntableRedPoint>("TurntableRedPoint");
}

}  // namespace tg
