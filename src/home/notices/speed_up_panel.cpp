/*
 * Offers doubled income for a video and holds the grant itself. GrantSpeedUp touches no panel, so
 * the home page can hand the same function to an ad without this popup.
 */
#include "home/notices/speed_up_panel.h"

#include "core/panels/pop_in.h"
#include "core/panels/toast.h"
#include "core/sound/audio_manager.h"
#include "core/values/number_utils.h"
#include "core/values/saturate.h"
#include "data/game_constant.h"
#include "data/local_data.h"
#include "engine/text/terms.h"
#include "home/board/merge_manager.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

constexpr char kPlacement[] = "加速收益(有弹窗)";  // Speed-up, with a popup.

}  // namespace

void GrantSpeedUp() {
  AudioManager::Play(AudioName::加速收益);
  ToastManager::Instance().ShowToast(Terms::Get("73"));
  // The reward is added to the time left, so several videos add up: 50 seconds left and a reward
  // of 200 make 250. The saturating sum stops at the limit of the type, where a plain one could
  // overflow.
  LocalData::SetSpeedUpTime(SaturatingAdd(LocalData::SpeedUpTime(), GameConstant::SpeedUpRewardTime));
}

void SpeedUpPanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("originProfitText", originProfitText);
  bind.Field("targetProfitText", targetProfitText);
  bind.Field("rewardTimeText", rewardTimeText);
  bind.Handler("OnClickVideoButton", &SpeedUpPanel::OnClickVideoButton);
}

void SpeedUpPanel::OnShow(const PanelArgs& /*para*/) {
  Unfold(Self().Child("Bg"));
  // This total is undoubled even during a speed-up; the coin bar then already shows the figure
  // given here as the target.
  const BigInt totalProfit = MergeManager::Instance().GetTotalCoinProfit();
  originProfitText->SetText(NumberUtils::BigIntegerToShowString(totalProfit) + "/s");
  targetProfitText->SetText(NumberUtils::BigIntegerToShowString(totalProfit * 2) + "/s");
  rewardTimeText->SetText(fmt::format("+{}s", GameConstant::SpeedUpRewardTime));
  AnalyticsController::UploadRewardAdEvent(RewardAdEventType::展示按钮, kPlacement);
  AudioManager::Play(AudioName::展示奖励);
}

void SpeedUpPanel::OnClickVideoButton() {
  // The panel closes together with the grant, so a video that earns nothing leaves the offer open.
  const auto grant = [this] {
    GrantSpeedUp();
    Close();
  };
  AdsController::PlayRewardAd(*this, grant, kPlacement);
}

}  // namespace tg
