#pragma once

#include <functional>
#include <string>

#include "engine/run/signal.h"

namespace tg {

// What AdsController drives: it knows the unit ids, and holds one close callback for each full-screen format. This base
// never has an ad.
class AdsPlatformBase {
 public:
  virtual ~AdsPlatformBase() = default;

  virtual void InitAdId(std::string reward, std::string insert, std::string banner, std::string splash);

  virtual void InitRewardAd() {}
  virtual bool IsRewardAdReady() const { return false; }
  virtual void PlayRewardAd(std::function<void(bool haveReward)> onClose, const std::string& scene);

  virtual void InitInsertAd() {}
  virtual bool IsInsertAdReady() const { return false; }
  virtual void PlayInsertAd(std::function<void(bool shown)> onClose, const std::string& scene);

  virtual void InitBanner() {}
  virtual bool IsBannerReady() const { return false; }
  virtual void ShowBanner() { isAutoShowBanner = true; }
  virtual void HideBanner() { isAutoShowBanner = false; }

  // The name of a unit's format, or "Null".
  std::string GetAdType(const std::string& unitId) const;

  static std::string ColorLog(std::string_view text);
  static void DebugLog(std::string_view text);

  bool isAutoShowBanner = false;  // Show the banner as soon as it has loaded.

 protected:
  std::string rewardId, insertId, bannerId, spId;
  std::function<void(bool)> videoCall;
  std::string videoSceneId;
  bool haveReward = false;
  std::function<void(bool)> insertCall;
  std::string insertSceneId;
};

}  // namespace tg
