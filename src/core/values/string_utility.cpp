/*
 * Colours, shortens, narrows and filters UTF-8 text, and splits keys into segments. The functions
 * that judge single characters walk CharactersOf, test the code point and copy the bytes that go
 * with it, so a character is kept or dropped whole.
 */
#include "core/values/string_utility.h"

#include <utf8proc.h>

#include "engine/run/log.h"
#include "engine/run/random.h"
#include "engine/text/utf8.h"

namespace tg {
namespace {

bool IsEmoji(std::int32_t code) {
  // Runs before the category lookup, which then sees only codes from 0 to U+FFFF. Rare Chinese
  // characters beyond that, such as U+20000, count as emoji, while an assigned symbol outside the
  // dingbats, such as U+2600, does not.
  if (code < 0 || code > 0xFFFF || (code >= 0x2702 && code <= 0x27B0)) return true;
  const utf8proc_category_t category = utf8proc_category(code);
  return category == UTF8PROC_CATEGORY_CS || category == UTF8PROC_CATEGORY_CO || category == UTF8PROC_CATEGORY_CN;
}

}  // namespace

std::string StringUtility::AddColor(Text text, Color color) {
  // The clamp keeps each channel to two hexadecimal digits: 0.5 gives 127.5, rounded to 128,
  // written "80".
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                     byte(color.a), text);
}

std::string StringUtility::AddColor(Text first, Text second, Text third, Color color) {
  return AddColor(fmt::format("{}{}{}", first, second, third), color);
}

std::string StringUtility::AbbrevStringWithinLength(Text text, int targetLength, Text abbrevPostfix) {
  // A target of zero or less means no limit.
  if (targetLength <= 0) return std::string(text);
  std::string kept;
  int width = 0;
  for (const auto& [code, bytes] : CharactersOf(text)) {
    width += code >= 0x4E00 && code <= 0x9FBB ? 2 : 1;
    // The test comes before the character is added, and the postfix is not counted. Two Chinese
    // characters cut to width 3 leave the first one and the postfix.
    if (width > targetLength) return kept.append(abbrevPostfix);
    kept += bytes;
  }
  return kept;
}

std::string StringUtility::ToDBC(Text text) {
  std::string narrow;
  for (const auto& [code, bytes] : CharactersOf(text)) {
    if (code == 0x3000) {
      narrow += ' ';
    } else if (code >= 0xFF01 && code <= 0xFF5E) {
      // The full-width forms lie 0xFEE0 above ASCII: U+FF21 becomes 0x41, "A". The wide space does
      // not follow that offset and has its own case above.
      narrow += static_cast<char>(code - 0xFEE0);
    } else {
      narrow += bytes;
    }
  }
  return narrow;
}

int StringUtility::Asc(Text character) {
  if (CharactersOf(character).size() == 1) return static_cast<unsigned char>(character[0]) < 128 ? character[0] : '?';
  Log::Error("Character is not valid.");
  return -1;
}

std::string StringUtility::Chr(int code) {
  // A lone byte above 127 would not be valid UTF-8, so those codes become "?".
  if (code >= 0 && code <= 255) return std::string(1, code < 128 ? static_cast<char>(code) : '?');
  Log::Error("ASCII Code is not valid.");
  return {};
}

std::string StringUtility::FilterEmoji(Text text) {
  std::string kept;
  for (const auto& [code, bytes] : CharactersOf(text)) {
    if (!IsEmoji(code)) kept += bytes;
  }
  return kept;
}

std::string StringUtility::GetRandomString(int length) {
  constexpr Text kAlphabet = "abcdefghijklmnopqrstuvwxyzo0123456789QWERTYUIOPASDFGHJKLZXCCVBMN";
  std::string text;
  while (std::ssize(text) < length) text += kAlphabet[Random().Below(kAlphabet.size())];
  return text;
}

std::array<std::string, 3> StringUtility::Get3Segment(Text text, Text prefix) {
  // Removes the prefix by length without comparing it; GetValuesWithoutPrefix checks the match
  // before it calls.
  text.remove_prefix(std::min(prefix.size(), text.size()));
  // If only digits are left, nothing is found and npos + 1 wraps to 0: "item12" with the prefix
  // "item" has an empty middle and the tail "12".
  const std::size_t tail = text.find_last_not_of("0123456789") + 1;
  return {std::string(prefix), std::string(text.substr(0, tail)), std::string(text.substr(tail))};
}

}  // namespace tg
