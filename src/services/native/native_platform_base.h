/*
 * Lists what a platform can be asked to do or tell, with a default for each. The actions do
 * nothing, and the queries answer from DeviceInfo, the screen size or a fixed value. A derived
 * class can override what it knows better and call these versions as its fallback.
 */
#pragma once

#include "engine/bridge/device_info.h"
#include "engine/run/run.h"
#include "services/native/native_controller.h"

namespace tg {

// What NativeController forwards to. This base answers from what the engine itself knows.
class NativePlatformBase {
 public:
  // An override of Network must return exactly this when offline, since DeviceUtils compares
  // against it.
  static constexpr const char* kOffline = "notReachable";

  virtual ~NativePlatformBase() = default;

  virtual void PlayVibrate(VibrateType) {}
  virtual int GetAuthorizationState() { return 1; }
  virtual void SetIsPlayingRewardAdOrInsertAd(bool) {}
  virtual void SetIsRemovedSpAd(bool) {}
  virtual void OpenReview() {}

  virtual std::string DeviceId() { return DeviceInfo::Current().uniqueId; }
  virtual std::string DeviceManu() { return {}; }
  virtual std::string DeviceBoard() { return {}; }
  virtual std::string DeviceBrand() { return {}; }
  virtual std::string DeviceModel() { return DeviceInfo::Current().model; }
  virtual std::string DeviceSystemVersion() { return {}; }
  // Height over width, meant for an upright screen: 2048 by 1536 gives 1.33, a tablet; 1920 by
  // 1080 gives 1.78, a phone.
  virtual bool IsTablet() { return ScreenSize().y / ScreenSize().x < 1.77f; }
  virtual std::string Network() { return DeviceInfo::Current().online ? "reachable" : kOffline; }
  virtual std::string Country() { return "China"; }
  virtual std::string Provider() { return {}; }
  virtual std::string GetLanguage() { return "en"; }
};

}  // namespace tg
