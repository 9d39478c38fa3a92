/*
 * Answers questions about the device, mostly by asking NativeController, with memory and safe area
 * taken from DeviceInfo. GetDeviceData gathers the answers into one report. UploadDeviceInfo only
 * packs its arguments into a Feedback; UploadFeedback then asks for that report itself while it
 * builds the body.
 */
#include "services/native/device_utils.h"

#include <algorithm>

#include "data/config/current_bundle_version.h"
#include "services/http/feedback_upload.h"
#include "services/native/native_platform_base.h"

namespace tg {

void DeviceUtils::UploadDeviceInfo(const Lifetime& owner, int category, const std::string& contacts,
                                   const std::string& feedback, PostCallback callback) {
  UploadFeedback(owner, {category, contacts, feedback}, std::move(callback));
}

Params DeviceUtils::GetDeviceData() {
  // ToJson keeps this order. Sizes are cut to whole pixels, and the network is 1 when connected
  // and -1 when not.
  return {{"deviceType", GetDeviceType()},
          {"deviceManu", GetDeviceManu()},
          {"deviceBoard", GetDeviceBoard()},
          {"deviceBrand", GetDeviceBrand()},
          {"deviceModel", GetDeviceModel()},
          {"height", static_cast<int>(ScreenSize().y)},
          {"width", static_cast<int>(ScreenSize().x)},
          {"buildVersion", CurrentBundleVersion::version()},
          {"network", GetIsNetworkConnected() ? 1 : -1},
          {"mem", GetDeviceMemory()},
          {"country", GetCountry()},
          {"language", GetSystemLanguage()},
          {"provider", GetProvider()}};
}

// Adding 1023 before the whole-number division rounds up: 5700 gives 6723 / 1024 = 6, while an
// exact 4096 stays 4.
int DeviceUtils::GetDeviceMemory() { return (DeviceInfo::Current().memoryMegabytes + 1023) / 1024; }

bool DeviceUtils::GetIsTablet() { return NativeController::GetIsTablet(); }

// Any other answer counts as connected, an empty one included.
bool DeviceUtils::GetIsNetworkConnected() { return GetNetwork() != NativePlatformBase::kOffline; }

float DeviceUtils::GetTopBangsHeight() {
  // The check comes first because it also makes sure that safeArea holds a value. Heights count
  // from the bottom, so a screen of 2436 with a safe area up to 2304 gives 132.
  return IsIphoneXOrLater() ? std::max(0.0f, ScreenSize().y - DeviceInfo::Current().safeArea->max.y) : 0;
}

bool DeviceUtils::IsIphoneXOrLater() {
  const DeviceInfo& device = DeviceInfo::Current();
  // An inset at the bottom alone passes this test too; GetTopBangsHeight is then 0. The safe area
  // must be tested for presence before its size is read.
  return device.model.starts_with("iPhone") && device.safeArea && device.safeArea->Size().y < ScreenSize().y;
}

std::string DeviceUtils::GetDeviceId() { return NativeController::GetDeviceId(); }
std::string DeviceUtils::GetDeviceManu() { return NativeController::GetDeviceManu(); }
std::string DeviceUtils::GetDeviceBoard() { return NativeController::GetDeviceBoard(); }
std::string DeviceUtils::GetDeviceBrand() { return NativeController::GetDeviceBrand(); }
std::string DeviceUtils::GetDeviceModel() { return NativeController::GetDeviceModel(); }
std::string DeviceUtils::GetNetwork() { return NativeController::GetNetwork(); }
std::string DeviceUtils::GetCountry() { return NativeController::GetCountry(); }
std::string DeviceUtils::GetProvider() { return NativeController::GetProvider(); }
std::string DeviceUtils::GetSystemLanguage() { return NativeController::GetLanguage(); }

}  // namespace tg
