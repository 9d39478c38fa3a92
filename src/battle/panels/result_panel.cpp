/*
 * Gives both result panels their shared course: fill in the level and coins, plan the entry, play
 * the intro, then let the entry run. The entry is a tween sequence that a derived panel fills in
 * PlanEntry through Reveal. It stays paused until the intro clip reports its end, and OnEntered is
 * called when it has finished.
 */
#include "battle/panels/result_panel.h"

#include "battle/director/game_manager.h"
#include "battle/home_link.h"
#include "battle/level_title.h"
#include "battle/panels/back_home_panel.h"
#include "core/panels/ui_manager.h"
#include "core/values/number_utils.h"
#include "engine/scene/binder.h"
#include "engine/skeletons/skeleton_animation.h"
#include "engine/text/text.h"
#include "engine/tweens/tweens.h"

namespace tg {

void ResultPanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("skeletonGraphic", skeletonGraphic);
  bind.Field("levelText", levelText);
  bind.Field("Trans_CoinRoot", Trans_CoinRoot);
  bind.Field("coinText", coinText);
  bind.Field("skipButtonRoot", skipButtonRoot);
}

void ResultPanel::RegisterAnimationEvent() {
  skeletonGraphic->State().completed.Connect(*this, [this](const std::string& clip) {
    // The looping idle clip can report its end here as well; only the intro's end may start the
    // idle and the entry.
    if (clip != introClip) return;
    skeletonGraphic->Play(idleClip, true);
    entry.Resume();
  });
}

void ResultPanel::OnShow(const PanelArgs&) {
  // Either may have opened in this very frame. Under this panel it would hold game time, and so the entry, for ever.
  home_link::CloseShop();
  UIManager::Instance().ClosePanel<BackHomePanel>();

  const GameManager& director = GameManager::Instance();
  levelText->SetText(LevelTitle(director.level));
  coinText->SetText(NumberUtils::BigIntegerToShowString(director.gamingCoins));
  // The sequence has to exist before PlanEntry, which inserts into it, and is paused in the same
  // call, so that no part grows during the intro.
  entry = tween::Sequence(*this).Then([this] { OnEntered(); });
  PlanEntry();
  entry.Pause();
  skeletonGraphic->Play(introClip, false);
}

void ResultPanel::Reveal(float at, float seconds, std::initializer_list<Object*> parts) {
  for (Object* part : parts) {
    // The scale drops to 0 at planning time, not at `at`, which is what hides the part while the
    // intro plays.
    part->SetLocalScale(0);
    entry.Insert(at, tween::ScaleTo(*part, 1, seconds).With(Ease::OutBack));
  }
}

}  // namespace tg
