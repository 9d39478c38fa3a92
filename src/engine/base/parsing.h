#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace tg {

// The pieces between the separators, empty ones included: there is always one more than there are separators. They
// point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);

// The number that the text is, with nothing around it. Nothing for any other text, or for a number that T cannot hold.
// The device's language plays no part.
template <class T>
std::optional<T> ParseBareNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool finite = value - value == 0;
  return error == std::errc() && end == text.data() + text.size() && finite ? std::optional(value) : std::nullopt;
}

// The same, but a plus sign and white space around the number are allowed.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseBareNumber<T>(text);
}

}  // namespace tg
