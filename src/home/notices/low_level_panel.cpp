/*
 * Warns before a fight that HomePanel judged too hard, and hands the player's decision to go on
 * back to that page.
 */
#include "home/notices/low_level_panel.h"

#include "battle/director/game_manager.h"
#include "core/panels/pop_in.h"
#include "core/panels/ui_manager.h"
#include "engine/skeletons/skeleton_animation.h"
#include "engine/text/terms.h"
#include "engine/text/text.h"
#include "home/notices/hero_figure.h"
#include "home/page/home_panel.h"

namespace tg {

void LowLevelPanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("figure", figure);
  bind.Field("recommendedLevelText", recommendedLevelText);
  bind.Handler("OnClickFightButton", &LowLevelPanel::OnClickFightButton);
}

void LowLevelPanel::OnShow(const PanelArgs& /*para*/) {
  Unfold(Self().Child("Bg"), Unfolding::Quick);
  TurnLight(Self().Child("Bg/Lighting"));
  // Game levels and unit levels are compared one to one: on game level 4 the panel shows and
  // recommends unit 4.
  const int level = GameManager::Instance().level;
  ShowHero(*figure, level, "walk");
  recommendedLevelText->SetText(Terms::Format("63", level));
}

void LowLevelPanel::OnClickFightButton() {
  // Goes straight to StartGame, because the page's start handler would repeat the level check and
  // open this warning again.
  if (auto* home = UIManager::Instance().GetShowingPanel<HomePanel>()) home->StartGame();
  Close();
}

}  // namespace tg
