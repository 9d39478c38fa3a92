/*
 * Collects a star count and routes it on submit: above three to the store review and a diamond
 * popup, otherwise to the feedback form. OnInit gives each star button its number, SelectStars
 * keeps the latest choice, and OnClickSubmitButton reports it and acts on it.
 */
#include "home/settings/android_praise_panel.h"

#include "core/panels/pop_in.h"
#include "core/panels/ui_manager.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "home/rewards/reward_offers.h"
#include "home/settings/feed_back_panel.h"
#include "services/analytics/analytics_controller.h"
#include "services/native/native_controller.h"
#include "services/sdk_local_data.h"

namespace tg {

void AndroidPraisePanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("starNode", starNode);
  bind.Field("rewardLight", rewardLight);
  bind.Field("rewardText", rewardText);
  bind.Handler("OnClickSubmitButton", &AndroidPraisePanel::OnClickSubmitButton);
}

void AndroidPraisePanel::OnInit() {
  int count = 0;
  for (Object* star : starNode->Children()) {
    // The number is captured by value on connecting, so the first child selects 1, the second 2
    // and so on.
    star->Require<Button>().onClick.Connect(*this, [this, stars = ++count] { SelectStars(stars); });
  }
}

void AndroidPraisePanel::OnShow(const PanelArgs&) {
  PopIn(Self().Child("Bg"), 0.173f, 0.6f);
  AnalyticsController::UploadOpenPraisePanelEvent();
  SDKLocalData::SetIsPraised(true);
  TurnLight(*rewardLight).OnRealTime();
  rewardText->SetText(fmt::format("+{}", diamondCount));
}

void AndroidPraisePanel::SelectStars(int count) {
  startCount = count;
  // The parameter counts down: 3 lights the first three stars and turns the rest off.
  for (Object* star : starNode->Children()) star->Children().front()->SetActive(count-- > 0);
}

void AndroidPraisePanel::OnClickSubmitButton() {
  AnalyticsController::UploadClosePraisePanelEvent(startCount);
  // Without a tap on a star, startCount is still 5, so a plain submit lands here.
  if (startCount > 3) {
    NativeController::OpenReview();
    ShowRewards({{RewardType::钻石, diamondCount}});
  } else {
    UIManager::Instance().OpenPanel<FeedBackPanel>();
  }
  Close();
}

}  // namespace tg
