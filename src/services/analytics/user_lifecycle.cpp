/*
 * Works out the player's three ages at launch from times and counters in PrefsStore.
 * AdvanceUserLifecycle takes the time once and passes it to all three counts, so they cannot fall
 * on different sides of midnight. The first is computed from the registration time, while the
 * other two are saved counters that move by at most one a call.
 */
#include "services/analytics/user_lifecycle.h"

#include <stdexcept>

#include "core/values/saturate.h"
#include "engine/run/log.h"
#include "services/analytics/legacy_registration.h"
#include "services/prefs_store.h"

namespace tg {
namespace {

using std::chrono::days;

PrefsStore& Store() { return PrefsStore::Instance(); }

DateTime Midnight(DateTime time) { return std::chrono::floor<days>(time); }

void SaveTime(std::string_view key, DateTime time) { Store().SetString(key, TimeUtils::GetLocalTimeString(time)); }

// A missing key reads as `now`. Unreadable text is also overwritten, so the warning does not
// return at the next launch.
DateTime SavedTime(std::string_view key, DateTime now) {
  try {
    return TimeUtils::LocalTimeStringToDateTime(Store().GetString(key, TimeUtils::GetLocalTimeString(now)));
  } catch (const std::invalid_argument&) {
    Log::Warning("The saved {} is not a time; it starts again from now", key);
    SaveTime(key, now);
    return now;
  }
}

// A counter not yet saved stands at 1, so its first advance stores 2.
int CountUp(std::string_view key, bool advance) {
  if (advance) Store().SetInt(key, SaturatingAdd(Store().GetInt(key, 1), 1));
  return Store().GetInt(key, 1);
}

std::optional<DateTime> LegacyRegistration() {
  const std::string old = Store().GetString("registerDate");
  Log::Info("oldRegisterTime:{}", old);
  const std::string formatted = FormatOldRegisterTime(old);
  if (formatted.empty()) return std::nullopt;
  Log::Info("formatOldRegisterTime:{}", formatted);
  const std::optional<DateTime> time = ParseOldRegisterTime(formatted);
  Log::Info("translateSuccess:{}", time ? "True" : "False");
  return time;
}

int FixedDay(DateTime now) {
  // Written once: a time from the old format if it can be read, otherwise now. Later launches keep
  // it.
  if (Store().GetString("RegisterTime").empty()) SaveTime("RegisterTime", LegacyRegistration().value_or(now));
  const DateTime registerTime = SavedTime("RegisterTime", now);
  Log::Info("注册时间：{}", TimeUtils::GetLocalTimeString(registerTime));
  // Counting from midnight makes the age change with the date: registered on the 5th at 15:45, the
  // player is at 1 that evening and at 2 at 00:30 on the 6th. The lower bound covers a clock set
  // back.
  return std::max(1, Saturate(std::chrono::ceil<days>(now - Midnight(registerTime)).count()));
}

int ActiveDay(DateTime now) {
  // Must be read before the next line overwrites it. A gap of several days still adds one.
  const DateTime lastOpen = SavedTime("LastOpenTime", now);
  SaveTime("LastOpenTime", now);
  return CountUp("UserActiveDay", Midnight(lastOpen) != Midnight(now));
}

int HourDay(DateTime now) {
  const DateTime anchor = SavedTime("LastHourTime", now);
  // With an anchor on the 5th at 15:45 and a launch on the 8th at 10:00, two whole days have
  // passed: the anchor moves to the 7th at 15:45 and the count rises by one.
  const days passed = std::chrono::floor<days>(now - anchor);
  // The anchor keeps its time of day, and moves to the last such moment.
  if (passed > days(0)) SaveTime("LastHourTime", anchor + passed);
  return CountUp("UserHourDay", passed > days(0));
}

}  // namespace

UserLifecycle AdvanceUserLifecycle() {
  const DateTime now = TimeUtils::LocalNow();
  const UserLifecycle lifecycle{FixedDay(now), ActiveDay(now), HourDay(now)};
  Log::Info("生命周期天数:{}", lifecycle.fixedDay);
  Log::Info("活跃周期天数:{}", lifecycle.activeDay);
  Log::Info("观察周期天数:{}", lifecycle.hourDay);
  return lifecycle;
}

}  // namespace tg
