/*
 * Overrides the base's answers with those of the app's Android classes. Most queries go through
 * Ask, which calls the device helper by method name and takes the base's value when no answer
 * comes. GetAuthorizationState is not overridden, so the base's answer stands.
 */
#pragma once

#include "engine/bridge/native_class.h"
#include "services/native/native_platform_base.h"

namespace tg {

// Asks the app's two Android classes, and falls back on the base for whatever they do not answer.
class AndroidNativePlatform final : public NativePlatformBase {
 public:
  void PlayVibrate(VibrateType type) override;
  void SetIsPlayingRewardAdOrInsertAd(bool playing) override;
  void SetIsRemovedSpAd(bool removed) override;
  void OpenReview() override;

  std::string DeviceId() override;
  // The Base:: prefix matters: a plain call would be virtual and come back here without end. The
  // method names are plain strings, which the compiler cannot check against the helper class.
  std::string DeviceManu() override { return Ask("GetDeviceManu", Base::DeviceManu()); }
  std::string DeviceBoard() override { return Ask("GetDeviceBoard", Base::DeviceBoard()); }
  std::string DeviceBrand() override { return Ask("GetPhoneBrand", Base::DeviceBrand()); }
  std::string DeviceModel() override { return Ask("GetPhoneModel", Base::DeviceModel()); }
  std::string DeviceSystemVersion() override { return Ask("GetBuildVersion", Base::DeviceSystemVersion()); }
  bool IsTablet() override { return Ask("IsTablet", Base::IsTablet()); }
  // DeviceUtils compares this with kOffline, so only that exact word counts as offline.
  std::string Network() override { return Ask("GetNetwork", Base::Network()); }
  std::string Country() override { return Ask("GetCountry", Base::Country()); }
  std::string Provider() override { return Ask("GetProvider", Base::Provider()); }
  std::string GetLanguage() override { return Ask("GetLanguage", Base::GetLanguage()); }

 private:
  using Base = NativePlatformBase;

  const NativeHandle& DeviceHelperClass();
  const NativeHandle& ActivityClass();
  // The type of the fallback decides which type is asked for. The fallback is worked out before
  // the call, even when it is not needed.
  template <class T>
  T Ask(std::string_view method, T fallback) {
    return DeviceHelperClass().Ask<T>(method).value_or(std::move(fallback));
  }

  std::optional<NativeHandle> deviceHelperClass, activityClass;
};

}  // namespace tg
