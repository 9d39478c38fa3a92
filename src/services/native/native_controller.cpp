/*
 * Passes each call on to a single platform object, seen through its base type. The header names no
 * platform class, so the callers do not depend on the Android bridge.
 */
#include "services/native/native_controller.h"

#include "engine/prefs/prefs.h"
#include "services/native/android_native_platform.h"

namespace tg {
namespace {

// The one place that chooses the platform. It must return a lasting object, because the class
// handles are cached in it.
NativePlatformBase& Platform() { return RunLocal<AndroidNativePlatform>(); }

}  // namespace

void NativeController::PlayVibrate(VibrateType type) {
  // A missing setting counts as 1, so vibration is on by default. It is read at each call, and a
  // change takes effect at once.
  if (Prefs::GetInt("VibratorEnable", 1) == 1) Platform().PlayVibrate(type);
}

// AndroidNativePlatform leaves this to the base, so the answer is 1.
int NativeController::GetAuthorizationState() { return Platform().GetAuthorizationState(); }
void NativeController::SetIsPlayingRewardAdOrInsertAd(bool playing) {
  Platform().SetIsPlayingRewardAdOrInsertAd(playing);
}
void NativeController::SetIsRemovedSpAd(bool removed) { Platform().SetIsRemovedSpAd(removed); }
void NativeController::OpenReview() { Platform().OpenReview(); }

bool NativeController::GetIsTablet() { return Platform().IsTablet(); }
// Since this can be empty early on, ask again instead of keeping a value from before the services
// started.
std::string NativeController::GetDeviceId() { return Platform().DeviceId(); }
std::string NativeController::GetDeviceManu() { return Platform().DeviceManu(); }
std::string NativeController::GetDeviceBoard() { return Platform().DeviceBoard(); }
std::string NativeController::GetDeviceBrand() { return Platform().DeviceBrand(); }
std::string NativeController::GetDeviceModel() { return Platform().DeviceModel(); }
std::string NativeController::GetNetwork() { return Platform().Network(); }
std::string NativeController::GetCountry() { return Platform().Country(); }
std::string NativeController::GetProvider() { return Platform().Provider(); }
std::string NativeController::GetLanguage() { return Platform().GetLanguage(); }

}  // namespace tg
