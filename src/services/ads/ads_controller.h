#pragma once

#include <string>

#include "engine/run/signal.h"

namespace tg {

// The one door to advertising. It decides whether an ad may be shown, reports each step of the funnel, and tells the
// player when there is no video. `source` names the placement in those reports. Main thread only.
//
//   AdsController::PlayRewardAd(*this, [this] { Revive(); }, "复活");
class AdsController {
 public:
  // Starts loading the three formats. A second call changes nothing.
  static void Init();

  // `callBack` runs in a later frame, if the video earned its reward and the owner still lives. With ads switched off,
  // or before Init, the reward needs no video. A request is ignored from the start of a video until half a second after
  // its close, and refused for two seconds of game time after one that found no video or after the game's start.
  static void PlayRewardAd(const Lifetime& owner, Callback callBack, const std::string& source);
  // True when an interstitial is on its way. The caller goes on either way.
  static bool PlayInsertAd(const std::string& source);
  static bool CheckCanPlayInsertAd();
  static void SetInsertAdSwitch(bool on);

  static void ShowBanner();
  static void HideBanner();

  static bool GetIsPlayingRewardAdOrInsertAd();
  static bool IsRewardAdReady();
  static bool IsInsertAdReady();
  static bool IsBannerReady();

  // An ad has closed, or failed to show. The consequences follow in the next frame. Only an interstitial that was
  // shown counts as one.
  static void OnCloseRewardAd(bool haveReward);
  static void OnCloseInsertAd(bool shown);
};

}  // namespace tg
