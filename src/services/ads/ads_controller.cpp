/*
 * Takes a request for an ad from the first check to the consequences of its close. PlayRewardAd
 * stores the callback, its owner and the source in AdsState and starts the platform; the platform
 * answers through OnCloseRewardAd, which posts DigestRewardAd to the main thread to pay out, count
 * and report. Interstitials take a shorter path of the same shape, with no reward and no owner.
 * The playing flags in AdsState tie the two ends together: they are set just before a show and
 * cleared after the close.
 */
#include "services/ads/ads_controller.h"

#include "core/panels/toast.h"
#include "core/values/saturate.h"
#include "data/config/game_config.h"
#include "data/game_facts.h"
#include "data/local_data.h"
#include "engine/run/run.h"
#include "engine/run/time.h"
#include "engine/text/terms.h"
#include "engine/tweens/tweens.h"
#include "services/ads/ads_tp_platform.h"
#include "services/analytics/analytics_controller.h"
#include "services/native/native_controller.h"
#include "services/sdk_local_data.h"
#include "services/startup/sdk_id.h"

namespace tg {
namespace {

constexpr double kRequestGuardSeconds = 2;
// An ad still counts as playing this long after its close, so that the focus change it causes is put down to it.
constexpr float kPlayingTailSeconds = 0.5f;
constexpr int kFirstInsertAdLevel = 2;

struct AdsState {
  std::unique_ptr<AdsPlatformBase> adsInstance;
  // skipAd holds until Init clears it, which keeps the banner calls away from an adsInstance that
  // is still null.
  bool skipAd = true, insertAdSwitch = true;
  bool isPlayingRewardAd = false, isPlayingInsertAd = false;
  double lastRequestRewardAdTime = 0;
  Callback rewardAdCallback;
  LifeId rewardAdOwner;
  std::string rewardAdSource;
};

AdsState& State() { return RunLocal<AdsState>(); }

bool AdsAreOff() { return State().skipAd || !GameConfig::Instance().haveAd; }

// The flag is written first, because the value passed on is worked out from both flags: ending a
// video while an interstitial still plays leaves it true.
void SetPlaying(bool AdsState::*flag, bool playing) {
  State().*flag = playing;
  NativeController::SetIsPlayingRewardAdOrInsertAd(AdsController::GetIsPlayingRewardAdOrInsertAd());
}

// On real time: the shop offers videos while it holds a battle still, and must be able to offer the next one.
void ClearPlayingSoon(bool AdsState::*flag) {
  tween::Sequence(WholeRun()).OnRealTime().Wait(kPlayingTailSeconds).Then([flag] { SetPlaying(flag, false); });
}

void ReportVideo(RewardAdEventType step) { AnalyticsController::UploadRewardAdEvent(step, State().rewardAdSource); }

void SayThereIsNoVideo() { ToastManager::Instance().ShowToast(Terms::Get("93")); }

void DigestRewardAd(bool haveReward) {
  AdsState& state = State();
  // Zero lifts the two-second guard, so after a video has ended only the playing flag holds the
  // next request back.
  state.lastRequestRewardAdTime = 0;
  ClearPlayingSoon(&AdsState::isPlayingRewardAd);
  if (haveReward) {
    // Progress, report and count depend on the reward alone. If the owner is gone, only the
    // callback is dropped.
    LocalData::AddTaskProgressCountByType(TaskType::观看x次广告);
    ReportVideo(RewardAdEventType::成功领奖);
    // A copy, since the callback may ask for another video.
    if (state.rewardAdCallback && state.rewardAdOwner.Alive()) Guarded(Callback(state.rewardAdCallback));
    SDKLocalData::SetRewardAdShowedCount(SaturatingAdd(SDKLocalData::RewardAdShowedCount(), 1));
  }
  ReportVideo(RewardAdEventType::关闭广告);
}

}  // namespace

void AdsController::Init() {
  AdsState& state = State();
  state.skipAd = false;
  const SDKIdSet& ids = SDKID::Current();
  if (ids.TpRewardVideoId.empty() || ids.TpInsertId.empty() || ids.TpBannerId.empty()) {
    Log::Error("请在菜单栏【SDK】中检查各广告的ID");
  }
  if (state.adsInstance) return;

  state.adsInstance = std::make_unique<AdsTpPlatform>();
  // The ids come first, since the three loads below read them from the platform.
  state.adsInstance->InitAdId(ids.TpRewardVideoId, ids.TpInsertId, ids.TpBannerId, ids.TpSpId);
  state.adsInstance->InitRewardAd();
  state.adsInstance->InitInsertAd();
  state.adsInstance->InitBanner();
}

void AdsController::PlayRewardAd(const Lifetime& owner, Callback callBack, const std::string& source) {
  AdsState& state = State();
  if (state.isPlayingRewardAd) return;
  if (Time::Now() - state.lastRequestRewardAdTime < kRequestGuardSeconds) return SayThereIsNoVideo();

  // Stored before the ads-off shortcut, which pays out through the same DigestRewardAd and so
  // reads all three.
  state.rewardAdCallback = std::move(callBack);
  state.rewardAdOwner = owner.Life();
  state.rewardAdSource = source;
  ReportVideo(RewardAdEventType::点击按钮);
  if (AdsAreOff()) return OnCloseRewardAd(true);

  // Stamped before the check, so that a miss starts the guard: after a request at 10 s that finds
  // nothing, requests are refused until 12 s.
  state.lastRequestRewardAdTime = Time::Now();
  if (!IsRewardAdReady()) {
    ReportVideo(RewardAdEventType::无广告);
    return SayThereIsNoVideo();
  }
  SetPlaying(&AdsState::isPlayingRewardAd, true);
  ReportVideo(RewardAdEventType::播放广告);
  state.adsInstance->PlayRewardAd(&OnCloseRewardAd, source);
}

void AdsController::OnCloseRewardAd(bool haveReward) {
  Run::Current().MainThread()->Post([haveReward] { DigestRewardAd(haveReward); });
}

bool AdsController::PlayInsertAd(const std::string& source) {
  const auto report = [&](InsertAdEventType step) { AnalyticsController::UploadInsertAdEvent(step, source); };
  // This report goes out even when no ad is allowed, so a player on level 1 yields this one and
  // nothing after it.
  report(InsertAdEventType::检查插屏是否可播);
  if (!CheckCanPlayInsertAd()) return false;
  report(InsertAdEventType::需要播放插屏);
  if (!IsInsertAdReady()) {
    report(InsertAdEventType::无广告);
    return false;
  }
  SetPlaying(&AdsState::isPlayingInsertAd, true);
  report(InsertAdEventType::播放广告);
  State().adsInstance->PlayInsertAd(&OnCloseInsertAd, source);
  return true;
}

void AdsController::OnCloseInsertAd(bool shown) {
  Run::Current().MainThread()->Post([shown] {
    // Cleared after a failed show too, or the game would go on counting the ad as playing.
    ClearPlayingSoon(&AdsState::isPlayingInsertAd);
    if (shown) SDKLocalData::SetIntsertAdShowedCount(SaturatingAdd(SDKLocalData::IntsertAdShowedCount(), 1));
  });
}

// Removing ads stops interstitials and banners; reward videos do not look at it.
bool AdsController::CheckCanPlayInsertAd() {
  return !AdsAreOff() && State().insertAdSwitch && RunLocal<GameFacts>().CurrentLevel() >= kFirstInsertAdLevel &&
         !SDKLocalData::IsRemovedAds();
}

void AdsController::SetInsertAdSwitch(bool on) { State().insertAdSwitch = on; }

void AdsController::ShowBanner() {
  if (AdsAreOff()) return;
  AdsPlatformBase& platform = *State().adsInstance;
  // Written even when no banner is ready: the platform reads it when the load ends, and a player
  // who removed ads then gets none.
  platform.isAutoShowBanner = !SDKLocalData::IsRemovedAds();
  if (platform.isAutoShowBanner && platform.IsBannerReady()) platform.ShowBanner();
}

void AdsController::HideBanner() {
  if (!AdsAreOff()) State().adsInstance->HideBanner();
}

bool AdsController::GetIsPlayingRewardAdOrInsertAd() { return State().isPlayingRewardAd || State().isPlayingInsertAd; }

bool AdsController::IsRewardAdReady() { return State().adsInstance && State().adsInstance->IsRewardAdReady(); }

bool AdsController::IsInsertAdReady() { return State().adsInstance && State().adsInstance->IsInsertAdReady(); }

bool AdsController::IsBannerReady() { return State().adsInstance && State().adsInstance->IsBannerReady(); }

}  // namespace tg
