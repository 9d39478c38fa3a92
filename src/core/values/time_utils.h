#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace tg {

// A reading of a wall clock, without a time zone.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

// The device's calendar as day keys, time strings and stamps. A stamp counts seconds from 1970-01-01 08:00, on the
// local clock or on the universal one: compare only stamps of one kind.
class TimeUtils {
 public:
  static DateTime LocalNow();
  static constexpr DateTime Date(int year, unsigned month, unsigned day) {
    return std::chrono::local_days(std::chrono::year(year) / month / day);
  }

  static std::int64_t GetTimeStamp() { return GetTimeStamp(LocalNow()); }
  static std::int64_t GetTimeStamp(DateTime time);
  static std::string GetUTCTime();  // The universal stamp, in decimal.

  static std::string GetDateToday();  // "2025-3-9"

  // "2025-03-09-09-05-00". The readers throw a std::invalid_argument for any other form.
  static std::string GetLocalNowTimeString() { return GetLocalTimeString(LocalNow()); }
  static std::string GetLocalTimeString(DateTime time);
  static std::string DateTimeToTimeString(DateTime time) { return GetLocalTimeString(time); }
  static DateTime LocalTimeStringToDateTime(std::string_view text);
  static DateTime LocalTimeStringToDateTimeYMD(std::string_view text);  // Midnight of that day.
  static std::chrono::duration<double> GetTimeIntervalFromNow(std::string_view text);
};

}  // namespace tg
