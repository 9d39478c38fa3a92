/*
 * Measures how long the player leaves a usable shoot button alone, and shows a pressing hand over
 * it after more than three seconds. Shooting, dying or a disabled button hides the hand and starts
 * the count from zero.
 */
#include "home/tutorial/shoot_stay_guider.h"

#include "battle/controls/shoot_button.h"
#include "battle/director/game_manager.h"
#include "battle/units/hero.h"
#include "engine/run/time.h"
#include "engine/scene/binder.h"
#include "home/tutorial/guide_controller.h"

namespace tg {

void ShootStayGuider::Bind(Binder& bind) {
  bind.Field("shootButton", shootButton);
  bind.Field("guideHand", guideHand);
  hand.Bind(bind);
}

void ShootStayGuider::OnFrame() {
  // ShootButtonGuider only reports this step. Until it is also saved as done, the hint stays away.
  if (!GuideController::IsGuideDone(GuideType::射击按钮)) return;
  const GameManager& game = GameManager::Instance();
  const bool couldShoot = game.player && game.player->state != RoleState::dead && shootButton->enable;
  if (!couldShoot || game.isAttackSpeedUp()) {
    notPressTime = 0;
    if (guideHand->ActiveSelf()) Hide();
  } else if (!guideHand->ActiveSelf()) {
    notPressTime += Time::Delta();
    if (notPressTime > tipPressTime) Show();
  }
}

void ShootStayGuider::Show() {
  guideHand->SetPosition(shootButton->Self().Position());
  guideHand->SetActive(true);
  hand.Press();
}

void ShootStayGuider::Hide() {
  hand.Stop();
  guideHand->SetActive(false);
}

}  // namespace tg
