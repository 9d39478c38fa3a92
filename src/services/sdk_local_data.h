#pragma once

#include <string>

namespace tg {

// The saved flags and counters of the services. Each is one key of the preferences, read and written at once.
class SDKLocalData {
 public:
  static int OnLineTime();  // Seconds of game time since they were last reported.
  static void SetOnLineTime(int seconds);
  static int TotalOnLineTime();
  static void SetTotalOnLineTime(int seconds);

  static bool IsNewUser();
  static void SetIsNewUser(bool value);
  static int CurrentVersionLaunchCount();  // Despite its name, it runs on across versions.
  static void SetCurrentVersionLaunchCount(int count);
  static std::string FirstInstallVersion();
  static void SetFirstInstallVersion(const std::string& version);
  static bool IsTodayFirstLaunch();  // True once a day: asking marks today as seen.

  static bool IsRemovedAds();
  static void SetIsRemovedAds(bool value);
  static bool IsPraised();
  static void SetIsPraised(bool value);
  static bool IsNatureUser();  // The player found the game without a campaign.
  static void SetIsNatureUser(bool value);

  // Both setters raise AdsEvent::广告次数变化.
  static int IntsertAdShowedCount();
  static void SetIntsertAdShowedCount(int count);
  static int RewardAdShowedCount();
  static void SetRewardAdShowedCount(int count);
};

}  // namespace tg
