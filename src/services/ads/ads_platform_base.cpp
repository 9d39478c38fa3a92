/*
 * Does the bookkeeping that a real platform builds on: ids, close callbacks and scenes are only
 * stored here, and no ad is started. A subclass calls these methods first and then its SDK.
 */
#include "services/ads/ads_platform_base.h"

#include "engine/run/log.h"

namespace tg {

void AdsPlatformBase::InitAdId(std::string reward, std::string insert, std::string banner, std::string splash) {
  rewardId = std::move(reward);
  insertId = std::move(insert);
  bannerId = std::move(banner);
  spId = std::move(splash);
}

void AdsPlatformBase::PlayRewardAd(std::function<void(bool)> onClose, const std::string& scene) {
  videoCall = std::move(onClose);
  videoSceneId = scene;
  // Cleared for each video, so that a reward earned in the last one cannot pay for this one.
  haveReward = false;
}

void AdsPlatformBase::PlayInsertAd(std::function<void(bool)> onClose, const std::string& scene) {
  insertCall = std::move(onClose);
  insertSceneId = scene;
}

std::string AdsPlatformBase::GetAdType(const std::string& unitId) const {
  // Compared in this order, so of two equal ids the first one names the format.
  if (unitId == rewardId) return "RewardVideo";
  if (unitId == insertId) return "Interstitial";
  if (unitId == bannerId) return "Banner";
  return unitId == spId ? "Splash" : "Null";
}

std::string AdsPlatformBase::ColorLog(std::string_view text) {
  return fmt::format("<color=#DE900Aff>{}</color>", text);
}

void AdsPlatformBase::DebugLog(std::string_view text) { Log::Info("{}", ColorLog(text)); }

}  // namespace tg
