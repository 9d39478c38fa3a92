/*
 * Holds two guides over the battle panel while game time stands still. Each frame the shared base
 * asks whether the step is done, then whether it can still be done, and so ends the guide,
 * dismisses it or holds time at zero. Both guides find their control through the enclosing
 * GamePanel, and report their step without saving it.
 */
#include "home/tutorial/battle_guiders.h"

#include "battle/controls/prop.h"
#include "battle/controls/shoot_button.h"
#include "battle/director/game_manager.h"
#include "battle/panels/game_panel.h"
#include "data/local_data.h"
#include "engine/run/time.h"
#include "home/tutorial/guide_controller.h"

namespace tg {

void BattleGuider::OnFrame() {
  // Done is asked first: the throw that ends the bomb step may leave the button unusable, and the
  // step would then go unreported.
  if (Done()) return GuideOver();
  if (GameManager::Instance().state != GameState::战斗 || !Possible()) return Dismiss();
  // Every frame, since a popup that opened together with the guide lets time run again when it closes.
  Time::SetScale(0);
}

void BattleGuider::OnDisable() { Time::SetScale(1); }

void ShootButtonGuider::Bind(Binder& bind) {
  Guider::Bind(bind);
  hand.Bind(bind);
}

void ShootButtonGuider::OnFirstFrame() {
  shootButton = Self().GetInParents<GamePanel>()->shootButton;
  Lift(&shootButton->Self());
  PointAt(shootButton->Self());
  // Game time is held at zero, so the hand has to move on real time.
  hand.Press().OnRealTime();
}

bool ShootButtonGuider::Done() const { return GameManager::Instance().isAttackSpeedUp(); }

bool ShootButtonGuider::Possible() const { return shootButton->enable && GameManager::Instance().energy > 0; }

void ShootButtonGuider::GuideOver() {
  Guider::GuideOver();
  GuideController::ReportGuide(GuideType::射击按钮);
}

void BombPropGuider::OnFirstFrame() {
  prop = &Self().GetInParents<GamePanel>()->PropButton(PropType::炸弹);
  count = LocalData::GetPropCount(PropType::炸弹);
  Lift(&prop->Self());
  PointAt(prop->Self());
}

// With 3 bombs at the start, the step is done once the count reads 2.
bool BombPropGuider::Done() const { return LocalData::GetPropCount(PropType::炸弹) < count; }

bool BombPropGuider::Possible() const { return count > 0 && prop->CanUse(); }

void BombPropGuider::GuideOver() {
  Guider::GuideOver();
  GuideController::ReportGuide(GuideType::使用炸弹);
}

}  // namespace tg
