#pragma once

#include <functional>
#include <string>

#include "engine/run/lifetime.h"
#include "services/params.h"

namespace tg {

// Facts about the device, and the feedback upload, which carries a report of them.
class DeviceUtils {
 public:
  // Sends the feedback form to the event server. `callback` runs once, in a later frame, if the owner still lives; the
  // upload goes on without it. With no server set it reports failure.
  static void UploadDeviceInfo(const Lifetime& owner, int category, const std::string& contacts,
                               const std::string& feedback,
                               std::function<void(bool success, const std::string& reply)> callback);
  static Params GetDeviceData();

  static int GetDeviceMemory();  // In gigabytes, rounded up.
  static bool GetIsTablet();
  static bool GetIsNetworkConnected();
  // Pixels above the safe area. Only iPhones report any.
  static float GetTopBangsHeight();
  static bool IsIphoneXOrLater();

  static std::string GetDeviceId();
  static std::string GetDeviceManu();
  static std::string GetDeviceBoard();
  static std::string GetDeviceBrand();
  static std::string GetDeviceModel();
  static std::string GetCountry();
  static std::string GetProvider();
  static std::string GetNetwork();
  static std::string GetSystemLanguage();
  static int GetDeviceType() { return 2; }
  static std::string GetProjectChannelSource() { return "Google"; }
};

}  // namespace tg
