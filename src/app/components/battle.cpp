/*
 * Registers the components of the battle screen under the names that templates use for them. It
 * covers the folders controls, director, panels and stage; the fighters and effects of battle have
 * their own list in RegisterUnitComponents.
 */
#include "app/components.h"
#include "battle/controls/prop.h"
#include "battle/controls/prop_tip.h"
#include "battle/controls/shoot_button.h"
#include "battle/controls/tip_bubble.h"
#include "battle/director/game_manager.h"
#include "battle/panels/back_home_panel.h"
#include "battle/panels/fail_panel.h"
#include "battle/panels/game_panel.h"
#include "battle/panels/win_panel.h"
#include "battle/stage/game_banner.h"
#include "battle/stage/guard_bar_root.h"
#include "battle/stage/level_progress_bar.h"
#include "battle/stage/map_view.h"
#include "battle/stage/virtual_lensor.h"
#include "engine/scene/registry.h"

namespace tg {

void RegisterBattleComponents(ComponentRegistry& registry) {
  // The string is what a template holds and the type is what the code holds. Renaming a class
  // therefore must leave its string alone, unless the templates change too.
  registry.Add<Prop>("Prop");
  registry.Add<PropTip>("PropTip");
  registry.Add<ShootButton>("ShootButton");
  registry.Add<TipBubble>("TipBubble");

  registry.Add<GameManager>("GameManager");

  registry.Add<BackHomePanel>("BackHomePanel");
  registry.Add<FailPanel>("FailPanel");
  registry.Add<GamePanel>("GamePanel");
  registry.Add<WinPanel>("WinPanel");

  registry.Add<GameBanner>("GameBanner");
  // No include bears this name, so the type comes in through a header named after something else.
  registry.Add<GameBannerRoot>("GameBannerRoot");
  registry.Add<GuardBarRoot>("GuardBarRoot");
  registry.Add<LevelProgressBar>("LevelProgressBar");
  registry.Add<MapView>("MapView");
  registry.Add<VirtualLensor>("VirtualLensor");
}

}  // namespace tg
