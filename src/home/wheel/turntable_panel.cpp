/*
 * Shows the wheel popup and runs its spins. Opening it starts the free spin if the day's is
 * unspent; otherwise the button plays a video, whose callback starts one. Rotate draws the segment
 * and records the prize before the wheel moves, so the tween only shows a result that is already
 * settled. When it ends, OnLanded brings the buttons back and hands out the prize.
 */
#include "home/wheel/turntable_panel.h"

#include <cmath>

#include "core/panels/pop_in.h"
#include "core/sound/audio_manager.h"
#include "core/values/number_utils.h"
#include "core/values/time_utils.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/run/random.h"
#include "engine/text/text.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "home/board/merge_manager.h"
#include "home/rewards/daily_offers.h"
#include "home/rewards/reward_controller.h"
#include "home/rewards/reward_offers.h"
#include "home/wheel/wheel_rules.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

constexpr const char* kPlacement = "转盘抽奖";
constexpr float kSpinSeconds = 5, kBlinkSeconds = 0.5f;
constexpr float kTextBesideAdIcon = 57;

// Coins have no picture of their own here. Their shown amount is read back into a number and
// weighed against the top buy price, which picks the small or the large pile.
SpritePtr PictureOf(const RewardData& reward) {
  if (reward.type != RewardType::金币) return RewardController::GetRewardSprite(reward.type, reward.count);
  const BigInt basePrice = MergeManager::Instance().TopBuyPrice();
  return RewardController::GetRewardSprite(
      CoinTierOf(NumberUtils::ShowStringToBigInteger(reward.coinShowString), basePrice), 1);
}

}  // namespace

void TurntablePanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("bg", bg);
  bind.Field("rotateBg", rotateBg);
  bind.Field("lightRoot", lightRoot);
  bind.Field("pointer", pointer);
  bind.Field("rewardRoots", RewardRoots);
  // ShowCells indexes the cells up to kWheelSegments without a check of its own.
  if (std::ssize(RewardRoots) != kWheelSegments) bind.Fail("rewardRoots needs one cell for each segment of the wheel");
  bind.Field("closeButton", closeButton);
  bind.Field("rotateButton", rotateButton);
  bind.Field("adIcon", adIcon);
  bind.Field("adText", adText);
  bind.Field("skipHint", skipHint);
  bind.Handler("OnClickRotateButton", &TurntablePanel::OnClickRotateButton);
  bind.Handler("OnClickRotateCompleted", &TurntablePanel::OnClickRotateCompleted);
  bind.Handler("OnClickCloseButton", &TurntablePanel::OnClickCloseButton);
}

void TurntablePanel::OnInit() {
  for (int segment = 1; segment <= kWheelSegments; ++segment) {
    // Only these copies are formatted for the cells. Rotate and OnLanded take the prize from
    // PrizeOf again. Segments count from 1 and cells from 0, so segment 1 is rewardDatas[0].
    RewardController::FormatRewardData(rewardDatas.emplace_back(PrizeOf(segment)));
  }
}

void TurntablePanel::OnShow(const PanelArgs&) {
  PopIn(*bg);
  // Sets freeRotate, which the last line of this method reads, so it has to run before that.
  UpdateRotateButton();
  ShowCells();
  StartLights();
  if (freeRotate) RotateForFree();
}

// The pointer has no animation of its own: it follows the wheel's angle, so it flicks quickly or
// slowly as the wheel turns.
void TurntablePanel::OnFrame() { pointer->SetLocalRotation(PointerDeflection(rotateBg->LocalRotation())); }

void TurntablePanel::UpdateRotateButton() {
  freeRotate = HasFreeSpinToday();
  adIcon->SetActive(!freeRotate);
  adText->SetLocalX(freeRotate ? 0 : kTextBesideAdIcon);
  if (!freeRotate) AnalyticsController::UploadRewardAdEvent(RewardAdEventType::展示按钮, kPlacement);
}

void TurntablePanel::ShowCells() {
  for (int i = 0; i < kWheelSegments; ++i) {
    RewardRoots[i]->GetInChildren<Image>()->sprite = PictureOf(rewardDatas[i]);
    RewardRoots[i]->GetInChildren<Text>()->SetText(RewardController::GetRewardText(rewardDatas[i]));
  }
}

// Every other bulb is lit, so half a segment's turn lights the rest.
void TurntablePanel::StartLights() {
  // A loop that still runs from an earlier opening is kept, so two never blink against each other.
  if (lightSequence.Active()) return;
  lightSequence = tween::Sequence(*this)
                      .Call([this] { lightRoot->SetLocalRotation(-kSegmentDegrees / 2); })
                      .Wait(kBlinkSeconds)
                      .Call([this] { lightRoot->SetLocalRotation(0); })
                      .Wait(kBlinkSeconds)
                      .Loops(kForever);
}

void TurntablePanel::OnClickRotateButton() {
  // During a spin a click means skip, and must not start a second spin or another video.
  if (isRotating) return OnClickRotateCompleted();
  if (freeRotate) return RotateForFree();
  AdsController::PlayRewardAd(
      *this, [this] { Rotate(false); }, kPlacement);
}

// The tween's end also runs its callback, so a skipped spin pays out through OnLanded like a full
// one.
void TurntablePanel::OnClickRotateCompleted() { rotateTween.Complete(); }

void TurntablePanel::OnClickCloseButton() {
  if (!isRotating) Close();
}

void TurntablePanel::RotateForFree() {
  // The date is saved first, so that UpdateRotateButton finds the free spin gone and offers the
  // video for the next one.
  LocalData::SetLastTurntableDate(TimeUtils::GetDateToday());
  UpdateRotateButton();
  Rotate(true);
}

void TurntablePanel::Rotate(bool free) {
  AudioManager::Play(AudioName::转盘抽奖);
  AnalyticsController::TurntableClickEvent(free);
  std::vector<float> weights;
  // Pushed in the order of the segments, since DrawSegment returns a position in this list,
  // counted from 1.
  for (int segment = 1; segment <= kWheelSegments; ++segment) weights.push_back(RowOfSegment(segment).Probability);
  const int segment = DrawSegment(weights, Random().Value());
  // The spin is spent, so the prize is owed even if the game is killed before the wheel stops.
  RewardController::PreSetLostRewardDatas({PrizeOf(segment)});

  SetRotating(true);
  // The last spin's turns are dropped, or this one would have no way to go.
  const float rest = rotateBg->LocalRotation();
  // Landing angles lie many turns below zero. After a stop at -7560 the wheel is set to 0, which
  // looks the same, and the next spin again has its 21 turns to make.
  rotateBg->SetLocalRotation(rest - 360 * std::floor(rest / 360));
  rotateTween =
      tween::RotateTo(*rotateBg, LandingAngle(segment), kSpinSeconds).With(Ease::InOutCubic).Then([this, segment] {
        OnLanded(segment);
      });
}

void TurntablePanel::SetRotating(bool value) {
  isRotating = value;
  closeButton->SetActive(!value);
  rotateButton->SetActive(!value);
  skipHint->SetActive(value);
}

void TurntablePanel::OnLanded(int segment) {
  AudioManager::Stop(AudioName::转盘抽奖);
  SetRotating(false);
  ShowRewards({PrizeOf(segment)});
  AnalyticsController::TurntableGetRewardEvent(RowOfSegment(segment).RewardDesc);
}

}  // namespace tg
