/*
 * Turns number lists into comma text and back, and keeps sets of ids in the same form. IsGet
 * searches the saved text in place, and SetGet appends without looking for a duplicate, so callers
 * ask IsGet first.
 */
#include "data/store/comma_list.h"

#include "core/values/saturate.h"
#include "core/values/string_utility.h"
#include "data/local_data.h"
#include "engine/prefs/prefs.h"

namespace tg {

std::string ToCommaList(const std::vector<int>& numbers) { return StringUtility::Join(numbers).value_or(""); }

std::vector<int> FromCommaList(std::string_view text) {
  std::vector<int> numbers;
  if (text.empty()) return numbers;
  for (const std::string_view piece : Split(text, ',')) {
    numbers.push_back(SaturateReal(ParseNumber<double>(piece).value_or(0)));
  }
  return numbers;
}

std::string_view SavedText(std::string_view key, std::string_view fallback) {
  // A value saved as another type, such as an int, gives the fallback too.
  const auto* text = std::get_if<std::string>(Prefs::Find(key));
  return text ? *text : fallback;
}

bool LocalData::IsGet(std::string_view key, int id) {
  const std::string_view list = SavedText(key);
  const std::string number = std::to_string(id);
  for (std::size_t at = 0; (at = list.find(number, at)) != list.npos; ++at) {
    const std::size_t end = at + number.size();
    // In "12,2" the id 2 matches first inside 12 and is refused, then matches after the comma.
    if ((at == 0 || list[at - 1] == ',') && (end == list.size() || list[end] == ',')) return true;
  }
  return false;
}

void LocalData::SetGet(std::string_view key, int id) {
  const std::string_view list = SavedText(key);
  // The new text is complete before the write ends the life of the view.
  Prefs::SetString(key, fmt::format("{}{}{}", list, list.empty() ? "" : ",", id));
}

}  // namespace tg
