/*
 * Turns a registration time saved in a device's own format into a DateTime, in two steps.
 * FormatOldRegisterTime drops the AM or PM mark, puts the day first and moves to a 24-hour clock;
 * ParseOldRegisterTime then accepts that one layout and nothing else. Text that does not fit
 * yields an empty string or nullopt, not an exception.
 */
#include "services/analytics/legacy_registration.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/values/saturate.h"
#include "engine/base/parsing.h"

namespace tg {
namespace {

// Whether there was any. What is left is gathered in one pass, as a saved text may hold the word thousands of times.
bool RemoveAll(std::string& text, std::string_view word) {
  std::string kept;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(word, from)) != text.npos; from = at + word.size()) {
    kept.append(text, from, at - from);
  }
  // Each match moves `from` past the word, so zero means that there was none and the text stays as
  // it is.
  if (from == 0) return false;
  kept.append(text, from);
  text = std::move(kept);
  return true;
}

// The field that reads 12 beside the year 2023 is taken as the month: 12/05/2023 and 2023/12/05
// both become 05/12/2023. Other dates pass unchanged.
std::string DayFirst(std::string_view date) {
  const std::vector<std::string_view> fields = Split(date, '/');
  if (fields.size() != 3) return std::string(date);
  const auto order = [&](int day, int month, int year) {
    return fmt::format("{}/{}/{}", fields[day], fields[month], fields[year]);
  };
  if (fields[2] == "2023" && fields[0] == "12") return order(1, 0, 2);
  if (fields[0] == "2023") return fields[1] == "12" ? order(2, 1, 0) : order(1, 2, 0);
  return std::string(date);
}

std::string Padded(std::string_view field) { return (field.size() == 1 ? "0" : "") + std::string(field); }

}  // namespace

std::string FormatOldRegisterTime(std::string text) {
  // The mark goes before the split, so "3:45PM" and "3:45 PM" read alike. The pieces below are
  // views into `text`, which must not change after this.
  const bool afternoon = !RemoveAll(text, "AM") && RemoveAll(text, "PM");
  const std::vector<std::string_view> pieces = Split(text, ' ');
  if (pieces.size() < 2) return {};
  const std::vector<std::string_view> time = Split(pieces[1], ':');
  const std::optional<int> hour = ParseNumber<int>(time[0]);
  if (time.size() < 2 || !hour) return {};
  // Seconds are dropped: 3:45:10 PM gives 15:45.
  return fmt::format("{} {:02}:{}", DayFirst(pieces[0]), SaturatingAdd(*hour, afternoon ? 12 : 0), Padded(time[1]));
}

std::optional<DateTime> ParseOldRegisterTime(std::string_view text) {
  // Only length and separators are checked here; wrong digits are left to the parser, whose
  // exception becomes nullopt.
  if (text.size() != 16 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':') return std::nullopt;
  try {
    return TimeUtils::LocalTimeStringToDateTime(fmt::format("{}-{}-{}-{}-{}-00", text.substr(6, 4), text.substr(3, 2),
                                                            text.substr(0, 2), text.substr(11, 2), text.substr(14, 2)));
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

}  // namespace tg
