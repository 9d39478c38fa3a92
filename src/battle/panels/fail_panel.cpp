/*
 * Runs the lost level's panel, from a countdown with a revive offer to a lone skip button.
 * ResultPanel::OnShow plays the intro and then the entry planned here; when that ends, OnEntered
 * sets `timeRemaining` to 4 and OnFrame starts to count. At zero ShowSkip swaps the buttons. A
 * revive goes through a reward ad and back to the director, a skip through GiveUp.
 */
#include "battle/panels/fail_panel.h"

#include "battle/director/game_manager.h"
#include "battle/units/hero.h"
#include "core/sound/audio_manager.h"
#include "engine/run/time.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

constexpr char kRevivePlacement[] = "复活";

}  // namespace

void FailPanel::Bind(Binder& bind) {
  ResultPanel::Bind(bind);
  bind.Field("Trans_Defeat", Trans_Defeat);
  bind.Field("countDownRoot", countDownRoot);
  bind.Field("countDownFillImage", countDownFillImage);
  bind.Field("countDownText", countDownText);
  bind.Field("reviveButtonRoot", reviveButtonRoot);
  bind.Handler("OnClickReviveButton", &FailPanel::OnClickReviveButton);
  bind.Handler("OnClickSkipButton", &FailPanel::OnClickSkipButton);
}

void FailPanel::OnInit() {
  countDownFillImage->fillAmount = 1;
  // Shows 3, the same number that the first counted frame gives, since 4 less one frame's time is
  // cut down to 3.
  countDownText->SetText(std::to_string(countDownTime - 1));
}

void FailPanel::OnShow(const PanelArgs& para) {
  ShowCountDown();
  AnalyticsController::UploadRewardAdEvent(RewardAdEventType::展示按钮, kRevivePlacement);
  ResultPanel::OnShow(para);
}

void FailPanel::PlanEntry() {
  // The order sets the stagger: the first part starts at 0 s, the sixth at 0.5 s. The skip button
  // has its place here although it is still inactive; ShowSkip activates it after the countdown.
  const std::initializer_list<Object*> parts = {Trans_Defeat,  &levelText->Self(), Trans_CoinRoot,
                                                countDownRoot, reviveButtonRoot,   skipButtonRoot};
  int place = 0;
  for (Object* part : parts) Reveal(0.1f * place++, 0.2f, {part});
}

void FailPanel::OnFrame() {
  // The time left is 0 until the entry is over, so nothing counts during the intro, and ShowSkip
  // runs only once. Frames without game time are passed over too.
  if (timeRemaining <= 0 || Time::Delta() == 0) return;
  timeRemaining -= Time::Delta();
  if (timeRemaining <= 0) return ShowSkip();
  const int second = static_cast<int>(timeRemaining);
  // The ring shows the fraction and the text the whole second: 2.75 s left gives a fill of 0.75
  // and "2".
  countDownFillImage->fillAmount = timeRemaining - second;
  // Text and sound change once a second, not every frame.
  if (second == lastSecond) return;
  lastSecond = second;
  countDownText->SetText(std::to_string(second));
  AudioManager::Play(AudioName::倒计时);
}

void FailPanel::ShowCountDown() {
  countDownRoot->SetActive(true);
  reviveButtonRoot->SetActive(true);
  skipButtonRoot->SetActive(false);
}

void FailPanel::ShowSkip() {
  countDownRoot->SetActive(false);
  reviveButtonRoot->SetActive(false);
  skipButtonRoot->SetActive(true);
  AudioManager::Play(AudioName::失败界面);
}

void FailPanel::OnClickReviveButton() {
  AdsController::PlayRewardAd(
      *this, [this] { OnVideoPlaySuccess(); }, kRevivePlacement);
}

void FailPanel::OnVideoPlaySuccess() {
  GameManager& director = GameManager::Instance();
  director.UseProp(PropType::击退波);
  director.Revive();
  Close();
}

void FailPanel::OnClickSkipButton() {
  AdsController::PlayInsertAd("失败页面");
  GiveUp(this);
}

void FailPanel::GiveUp(FailPanel* shown) {
  GameManager& director = GameManager::Instance();
  // The loss is reported first, before the director is sent home.
  director.UploadLevelFailEvent();
  if (shown) shown->Close();
  director.GoToHome();
  director.player->Revive(false);
}

}  // namespace tg
