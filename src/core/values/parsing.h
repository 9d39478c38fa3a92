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

// A decimal number with an optional sign, white space around it allowed. Nothing for any other text, or for a number
// that T cannot hold. The device's language plays no part.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool finite = value - value == 0;
  return error == std::errc() && end == text.data() + text.size() && finite ? std::optional(value) : std::nullopt;
}

}  // namespace tg
