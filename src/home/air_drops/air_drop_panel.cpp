/*
 * Shows what a crate holds and hands it over through a rewarded ad. The subclass picks the
 * contents in SetRewardCount, OnShow lists them, and the ad's callback grants that same list and
 * closes the panel.
 */
#include "home/air_drops/air_drop_panel.h"

#include "core/panels/pop_in.h"
#include "core/panels/toast.h"
#include "core/panels/ui_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/text/terms.h"
#include "home/board/merge_manager.h"
#include "home/page/home_panel.h"
#include "home/rewards/reward_controller.h"
#include "home/rewards/reward_item.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"

namespace tg {

void AirDropPanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("rewardRoot", rewardRoot);
  bind.Handler("OnClickVideoButton", &AirDropPanel::OnClickVideoButton);
}

// "Open the air-drop crate", big or small.
const char* AirDropPanel::Placement() const { return isBigAirDrop ? "开启空投箱子大" : "开启空投箱子小"; }

void AirDropPanel::OnShow(const PanelArgs& /*para*/) {
  PopIn(Self().Child("Bg"));
  AudioManager::Play(AudioName::展示奖励);
  // Has to come before the lines below: it sets both `contents` and `isBigAirDrop`, which
  // Placement reads.
  SetRewardCount();
  formatRewardDatas = RewardController::FormatRewardDatas(contents.Rewards());
  RewardItem::Fill(*rewardRoot, formatRewardDatas);
  AnalyticsController::UploadRewardAdEvent(RewardAdEventType::展示按钮, Placement());
}

void AirDropPanel::OnClickVideoButton() {
  // Grants the list kept since OnShow, so the player gets what was displayed even if the board has
  // changed meanwhile.
  const auto grant = [this] {
    RewardController::GetReward(formatRewardDatas);
    ToastManager::Instance().ShowToast(Terms::Get("99"));
    Close();
  };
  AdsController::PlayRewardAd(*this, grant, Placement());
}

void AirDropPanel::OnClose() {
  RewardItem::Clear(*rewardRoot);
  // Runs however the panel was closed, with or without a reward, but does nothing if the home
  // panel is not showing.
  if (auto* home = UIManager::Instance().GetShowingPanel<HomePanel>()) home->SetTimeOutCheckAirDrop();
  PanelBase::OnClose();
}

void BigAirDropPanel::SetRewardCount() {
  isBigAirDrop = true;
  // The number of empty slots is taken once, at the moment of showing.
  contents = CrateContents::Big(MergeManager::Instance().GetEmptySlotCount());
}

void SmallAirDropPanel::SetRewardCount() {
  isBigAirDrop = false;
  contents = CrateContents::Small(MergeManager::Instance().GetEmptySlotCount());
}

}  // namespace tg
