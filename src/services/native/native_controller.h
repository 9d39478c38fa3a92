#pragma once

#include <string>

namespace tg {

enum class VibrateType { Short, Medium, Long };

// The game's line to the app's own native classes. Where one is missing, the answer is what the engine itself knows.
class NativeController {
 public:
  static void PlayVibrate(VibrateType type);  // Unless the saved "VibratorEnable" forbids it.
  static int GetAuthorizationState();
  static void SetIsPlayingRewardAdOrInsertAd(bool playing);
  static void SetIsRemovedSpAd(bool removed);
  // Asks the store for its review prompt. The game never learns what came of it.
  static void OpenReview();

  static std::string GetDeviceId();  // Empty until the services have started.
  static std::string GetDeviceManu();
  static std::string GetDeviceBoard();
  static std::string GetDeviceBrand();
  static std::string GetDeviceModel();
  static bool GetIsTablet();
  static std::string GetNetwork();  // "notReachable" means offline.
  static std::string GetCountry();
  static std::string GetProvider();
  static std::string GetLanguage();
};

}  // namespace tg
