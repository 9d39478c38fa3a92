/*
 * Keeps the services' flags and counters in the preferences, one key for each value, with no copy
 * held here, so every read goes to the store. Flags are written as the integers 0 and 1 and read
 * through one helper. The two ad counters share a writer that also broadcasts. IsTodayFirstLaunch
 * is the one query that writes.
 */
#include "services/sdk_local_data.h"

#include "core/events/event_center.h"
#include "core/values/time_utils.h"
#include "engine/prefs/prefs.h"
#include "services/ads/ads_events.h"

namespace tg {
namespace {

// Only a stored 1 reads as true. The fallback serves a key with no value: IsNewUser then starts
// true, the other flags false.
bool GetFlag(std::string_view key, bool fallback = false) { return Prefs::GetInt(key, fallback) == 1; }

// The count is saved before the broadcast, so a listener that reads it back gets the new value.
// Setting the same count again still broadcasts.
void SetAdCounter(std::string_view key, int count) {
  Prefs::SetInt(key, count);
  EventCenter::Broadcast(AdsEvent::广告次数变化);
}

}  // namespace

int SDKLocalData::OnLineTime() { return Prefs::GetInt("OnLineTime"); }
void SDKLocalData::SetOnLineTime(int seconds) { Prefs::SetInt("OnLineTime", seconds); }

int SDKLocalData::TotalOnLineTime() { return Prefs::GetInt("TotalOnLineTime"); }
void SDKLocalData::SetTotalOnLineTime(int seconds) { Prefs::SetInt("TotalOnLineTime", seconds); }

// With nothing saved the count reads 1, not 0.
int SDKLocalData::CurrentVersionLaunchCount() { return Prefs::GetInt("CurrentVersionLaunchCount", 1); }
void SDKLocalData::SetCurrentVersionLaunchCount(int count) { Prefs::SetInt("CurrentVersionLaunchCount", count); }

std::string SDKLocalData::FirstInstallVersion() { return Prefs::GetString("FirstInstallVersion"); }
void SDKLocalData::SetFirstInstallVersion(const std::string& version) {
  Prefs::SetString("FirstInstallVersion", version);
}

// A second call on the same day returns false, so a caller that needs the answer twice must keep
// it. The days are compared for equality only: a clock set back also counts as a new day.
bool SDKLocalData::IsTodayFirstLaunch() {
  const std::string today = TimeUtils::GetDateToday();
  if (Prefs::GetString("LastLaunchDay") == today) return false;
  Prefs::SetString("LastLaunchDay", today);
  return true;
}

bool SDKLocalData::IsNewUser() { return GetFlag("IsNewUser", true); }
void SDKLocalData::SetIsNewUser(bool value) { Prefs::SetInt("IsNewUser", value); }

bool SDKLocalData::IsRemovedAds() { return GetFlag("IsRemovedAds"); }
void SDKLocalData::SetIsRemovedAds(bool value) { Prefs::SetInt("IsRemovedAds", value); }

bool SDKLocalData::IsPraised() { return GetFlag("IsPraised"); }
void SDKLocalData::SetIsPraised(bool value) { Prefs::SetInt("IsPraised", value); }

bool SDKLocalData::IsNatureUser() { return GetFlag("IsNatureUser"); }
void SDKLocalData::SetIsNatureUser(bool value) { Prefs::SetInt("IsNatureUser", value); }

int SDKLocalData::IntsertAdShowedCount() { return Prefs::GetInt("IntsertAdShowedCount"); }
void SDKLocalData::SetIntsertAdShowedCount(int count) { SetAdCounter("IntsertAdShowedCount", count); }

int SDKLocalData::RewardAdShowedCount() { return Prefs::GetInt("RewardAdShowedCount"); }
void SDKLocalData::SetRewardAdShowedCount(int count) { SetAdCounter("RewardAdShowedCount", count); }

}  // namespace tg
