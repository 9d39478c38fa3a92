#pragma once

#include "core/singletons/mono_singleton.h"
#include "services/sdk/attribution_sdk.h"

namespace tg {

// Starts the attribution SDK, learns from it whether the install was organic, and tells it of milestones in play time
// and in ads watched. Devices with little memory send no milestones. Create it after the publisher bridge has started.
class AFManager final : public MonoSingleton<AFManager>, public ConversionListener {
 public:
  // Starts the SDK, unless the key is empty.
  void Init(std::string key, std::string app);
  bool IsLowDevice() const { return deviceMemory < 3; }

  void OnConversionDataSuccess(const std::string& data) override;
  void OnConversionDataFail(const std::string& error) override;
  void OnAppOpenAttribution(const std::string& data) override;
  void OnAppOpenAttributionFailure(const std::string& error) override;

 private:
  void OnCreate() override;
  void ReportDevice();
  void CheckPlayTime();
  void CheckAdCount();

  std::string devKey, appID;
  bool getConversionData = true;
  int deviceMemory = 0;  // In gigabytes.
};

}  // namespace tg
