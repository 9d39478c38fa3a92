#pragma once

#include "services/ads/ads_platform_base.h"
#include "services/sdk/mediation_sdk.h"

namespace tg {

// Drives the mediation SDK. The SDK calls back on threads of its own, where the listeners do nothing but post a copy of
// what they heard: all that follows happens on the main thread, so nothing here needs a lock. It must last for the run.
class AdsTpPlatform final : public AdsPlatformBase {
 public:
  void InitAdId(std::string reward, std::string insert, std::string banner, std::string splash) override;

  void InitRewardAd() override;
  bool IsRewardAdReady() const override;
  void PlayRewardAd(std::function<void(bool haveReward)> onClose, const std::string& scene) override;

  void InitInsertAd() override;
  bool IsInsertAdReady() const override;
  void PlayInsertAd(std::function<void(bool shown)> onClose, const std::string& scene) override;

  void InitBanner() override;
  bool IsBannerReady() const override;
  void ShowBanner() override;
  void HideBanner() override;

 private:
  void Load(AdFormat format, const std::string& unitId, const AdLoadOptions& options = {});
  void OnNotice(AdFormat format, AdNotice notice, const std::string& unitId, const Params& info);
  void OnLoaded(AdFormat format);
  // Hands the format's close to its callback. A failed show ends the same way, as not shown and without a reward.
  void OnEnded(AdFormat format, bool shown);
  void OnImpression(const Params& info) const;
};

}  // namespace tg
