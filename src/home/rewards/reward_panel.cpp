/*
 * Shows a list of rewards and grants it through one shared Offer, which remembers the multiple
 * already paid. OnShow settles the previous offer, journals the new one if it can be claimed
 * without a video, formats it and lays out the popup. The claim button, the video callback and
 * SettleOffer all pay through Offer::Grant, so these paths can overlap without paying twice.
 * Closing settles a claimable offer and then clears the journal.
 */
#include "home/rewards/reward_panel.h"

#include "core/panels/pop_in.h"
#include "core/panels/toast.h"
#include "core/panels/ui_manager.h"
#include "core/sound/audio_manager.h"
#include "data/local_data.h"
#include "engine/scene/binder.h"
#include "engine/text/terms.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "home/rewards/reward_controller.h"
#include "home/rewards/reward_item.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

constexpr float kWidth = 993, kSingleHeight = 720, kFrameHeight = 318, kRowHeight = 242;
constexpr int kColumns = 4;

// The data is taken by value because the coroutine resumes a frame later, when the arguments of
// OnShow may be gone.
Routine OpenNextFrame(RewardPanelData data) {
  co_await NextFrame();
  UIManager::Instance().OpenPanel<RewardPanel>(std::move(data));
}

void ToastClaimed() { ToastManager::Instance().ShowToast(Terms::Get("99")); }

// The panel's title is already translated, so it is compared with translated terms, not with term
// keys.
bool IsStageGift(const std::string& title) { return title == Terms::Get("4") || title == Terms::Get("5"); }

}  // namespace

void RewardPanel::Offer::Grant(int ratio) {
  if (ratio <= grantedRatio) return;
  // Pays the difference: after a claim at 1, a video at ratio 3 adds 3 - 1 = 2. A repeated or
  // lower ratio has returned above.
  RewardController::GetReward(formatRewardDatas, ratio - std::exchange(grantedRatio, ratio));
}

void RewardPanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("bg", bg);
  bind.Field("titleText", titleText);
  bind.Field("singleRewardRoot", singleRewardRoot);
  bind.Field("singleRewardImage", singleRewardImage);
  bind.Field("singleRewardLight", singleRewardLight);
  bind.Field("singleRewardDesc", singleRewardDesc);
  bind.Field("fewRewardRoot", fewRewardRoot);
  bind.Field("receiveButton", receiveButton);
  bind.Field("videoButton", videoButton);
  bind.Field("closeButton", closeButton);
  bind.Handler("OnClickReceiveButton", &RewardPanel::OnClickReceiveButton);
  bind.Handler("OnClickVideoButton", &RewardPanel::OnClickVideoButton);
}

void RewardPanel::OnShow(const PanelArgs& para) {
  const auto& data = std::any_cast<const RewardPanelData&>(para.at(0));
  // Must come before the new journal entry, since settling ends with CleanLostRewardDatas and
  // would wipe it.
  SettleOffer();
  offer = std::make_shared<Offer>(Offer{data});
  if (offer->Claimable()) RewardController::PreSetLostRewardDatas(data.rewardDatas);
  if (IsClosed().Done()) {
    // Opened by someone who waited for this very popup to close, and would otherwise vanish with it.
    offer = nullptr;
    // With the offer dropped, closing grants nothing here; the same data is handed to the panel
    // that opens next frame.
    return Launch(WholeRun(), OpenNextFrame(data));
  }
  // Formatted once and kept in the offer, so a random reward that is shown is also the one that is
  // granted.
  offer->formatRewardDatas = RewardController::FormatRewardDatas(data.rewardDatas);

  Self().MoveLast();  // If it was open already, it may lie under the very panel that now waits for it.
  Unfold(*bg, Unfolding::Quick);
  titleText->SetText(data.titleDesc.empty() ? Terms::Get("49") : data.titleDesc);
  ShowButtons();
  ShowRewards();
  AudioManager::Play(AudioName::展示奖励);
}

// Whatever ends a showing, what the player was promised is theirs.
void RewardPanel::SettleOffer() {
  // An offer that needs a video is left unpaid when its showing ends.
  if (!offer || !offer->Claimable()) return;
  // Does nothing if the claim button or a video has paid already.
  offer->Grant(1);
  RewardController::CleanLostRewardDatas();
}

void RewardPanel::ShowButtons() {
  const bool hasVideo = offer->buttonType != RewardButtonType::领取;
  closeButton->SetActive(!offer->Claimable());
  receiveButton->SetActive(offer->Claimable());
  videoButton->SetActive(hasVideo);
  if (!hasVideo) return;
  const int ratio = offer->videoRewardRatio;
  videoButton->Child("Text").Require<Text>().SetTerm(ratio == 3 ? "57" : ratio == 2 ? "56" : "48");
  AnalyticsController::UploadRewardAdEvent(RewardAdEventType::展示按钮, offer->source);
}

void RewardPanel::ShowRewards() {
  const std::vector<RewardData>& rewards = offer->formatRewardDatas;
  const int count = static_cast<int>(rewards.size());
  RewardItem::Clear(*fewRewardRoot);
  singleRewardRoot->SetActive(count == 1);
  fewRewardRoot->SetActive(count > 1);
  if (count == 1) ShowSingle(rewards.front());
  if (count > 1) RewardItem::Fill(*fewRewardRoot, rewards);
  // Rounds up: 5 rewards give (5 + 3) / 4 = 2 rows and a height of 318 + 2 * 242 = 802.
  const int rows = (count + kColumns - 1) / kColumns;
  bg->SetSize({kWidth, count > 1 ? kFrameHeight + kRowHeight * rows : kSingleHeight});
}

void RewardPanel::ShowSingle(const RewardData& reward) {
  TurnLight(*singleRewardLight).OnRealTime();
  singleRewardDesc->SetText(RewardController::GetRewardText(reward));
  singleRewardImage->sprite = RewardController::GetRewardSprite(reward.type, reward.count);
  singleRewardImage->SetNaturalSize();
  const float scale = reward.type == RewardType::角色 ? 1.3f : reward.type == RewardType::去广告 ? 1.1f : 1.4f;
  singleRewardImage->Self().SetLocalScale(scale);
}

void RewardPanel::OnClickReceiveButton() {
  if (IsClosed().Done()) return;
  offer->Grant(1);
  ToastClaimed();
  Close();
}

void RewardPanel::OnClickVideoButton() {
  if (IsClosed().Done()) return;
  // A watched video pays even if the popup has been closed, or shows another list, by the time it ends.
  const auto reward = [panel = Handle<RewardPanel>(this), watched = offer] {
    watched->Grant(watched->videoRewardRatio);
    ToastClaimed();
    if (IsStageGift(watched->titleDesc)) LocalData::SetRewardPackState(LocalData::GetCurrentRewardPackLevel(), 1);
    // Compares the offer itself, so a panel that has moved on to another list stays open.
    if (panel && panel->offer == watched) panel->Close();
  };
  AdsController::PlayRewardAd(WholeRun(), reward, offer->source);
}

void RewardPanel::OnClose() {
  SettleOffer();
  RewardItem::Clear(*fewRewardRoot);
  PanelBase::OnClose();
}

}  // namespace tg
