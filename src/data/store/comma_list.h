#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tg {

// Numbers as they are saved: "1,0,12". The empty text is the empty list, and a piece that is no number reads as 0.
std::string ToCommaList(const std::vector<int>& numbers);
std::vector<int> FromCommaList(std::string_view text);

// The text under a key, without a copy; it lasts until the key is next written.
std::string_view SavedText(std::string_view key, std::string_view fallback = {});

}  // namespace tg
