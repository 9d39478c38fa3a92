/*
 * Reads the clock and converts its readings to stamps and strings. Universal and local readings
 * share the DateTime type and differ only by the offset that LocalNow adds, so the caller must
 * know which one it holds. Reading a time string relies on writing it: the parsed time is
 * formatted again and must match the text.
 */
#include "core/values/time_utils.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/parsing.h"
#include "engine/run/log.h"
#include "engine/run/time.h"

namespace tg {

using namespace std::chrono;

namespace {

// The reading 1970-01-01 09:00 gives the stamp 3600, and midnight of that day gives -28800.
constexpr DateTime kEpoch = TimeUtils::Date(1970, 1, 1) + hours(8);

// A duration in floating point does not convert to whole microseconds by itself, hence the
// explicit rounding.
DateTime UniversalNow() { return DateTime(round<microseconds>(duration<double>(Time::UnixNow()))); }

}  // namespace

DateTime TimeUtils::LocalNow() { return UniversalNow() + seconds(Time::UtcOffset()); }

std::int64_t TimeUtils::GetTimeStamp(DateTime time) { return round<seconds>(time - kEpoch).count(); }

std::string TimeUtils::GetUTCTime() { return std::to_string(GetTimeStamp(UniversalNow())); }

std::string TimeUtils::GetDateToday() {
  const year_month_day date(floor<days>(LocalNow()));
  return fmt::format("{}-{}-{}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::string TimeUtils::GetLocalTimeString(DateTime time) {
  // Unlike a cast, floor also goes down for times before 1970, so the clock part is never
  // negative.
  const local_days midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(time - midnight);
  return fmt::format("{:04}-{:02}-{:02}-{:02}-{:02}-{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

DateTime TimeUtils::LocalTimeStringToDateTime(std::string_view text) {
  if (const auto pieces = Split(text, '-'); pieces.size() == 6) {
    // An unreadable piece becomes 0 and is caught by the comparison below: "xx" as the hour would
    // be written back as "00".
    const auto part = [&](int index) { return ParseNumber<std::int16_t>(pieces[index]).value_or(0); };
    const DateTime time = Date(part(0), part(1), part(2)) + hours(part(3)) + minutes(part(4)) + seconds(part(5));
    // A wrong digit count, a 30 February or a 25th hour would all be written differently.
    if (GetLocalTimeString(time) == text) return time;
  }
  throw std::invalid_argument(fmt::format("'{}' is not a local time", Shortened(text, Log::kMaxArgumentBytes)));
}

DateTime TimeUtils::LocalTimeStringToDateTimeYMD(std::string_view text) {
  return floor<days>(LocalTimeStringToDateTime(text));
}

duration<double> TimeUtils::GetTimeIntervalFromNow(std::string_view text) {
  // Positive for a time in the past, negative for one to come.
  return LocalNow() - LocalTimeStringToDateTime(text);
}

}  // namespace tg
