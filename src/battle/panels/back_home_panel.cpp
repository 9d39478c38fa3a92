/*
 * Holds game time at 0 while the player decides whether to leave the level, and sets it running
 * when the panel closes. Confirming reports the exit, asks for an ad, sends the director home and
 * closes the panel.
 */
#include "battle/panels/back_home_panel.h"

#include "battle/director/game_manager.h"
#include "core/panels/pop_in.h"
#include "engine/run/time.h"
#include "engine/scene/binder.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"

namespace tg {

void BackHomePanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Handler("OnClickReturnHome", &BackHomePanel::OnClickReturnHome);
}

void BackHomePanel::OnShow(const PanelArgs&) {
  Time::SetScale(0);
  PopIn(Self().Child("Bg"));
}

void BackHomePanel::OnClose() {
  // The scale becomes 1 whatever it was before the panel opened.
  Time::SetScale(1);
  PanelBase::OnClose();
}

void BackHomePanel::OnClickReturnHome() {
  GameManager& director = GameManager::Instance();
  AnalyticsController::UploadLevelConfirmExitEvent(director.level, director.currentWave, director.mergeLevel);
  AdsController::PlayInsertAd("返回页面");
  director.GoToHome();
  Close();
}

}  // namespace tg
