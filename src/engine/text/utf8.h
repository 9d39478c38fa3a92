#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tg {

struct Utf8Character {
  std::int32_t code;       // Negative for a byte that is not UTF-8.
  std::string_view bytes;  // Points into the text.
};

// Every byte of the text belongs to exactly one of them.
std::vector<Utf8Character> CharactersOf(std::string_view text);

// Whether the byte is in the middle of a character, where a text must not be cut.
constexpr bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace tg
