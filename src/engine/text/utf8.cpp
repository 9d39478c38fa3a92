/*
 * Cuts a text into UTF-8 characters with utf8proc; a byte that does not decode becomes a piece of
 * its own, so the loop gains at least one byte per round.
 */
#include "engine/text/utf8.h"

#include <utf8proc.h>

namespace tg {

std::vector<Utf8Character> CharactersOf(std::string_view text) {
  std::vector<Utf8Character> characters;
  characters.reserve(text.size());
  while (!text.empty()) {
    std::int32_t code = -1;
    const auto length = utf8proc_iterate(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), &code);
    characters.push_back({code, text.substr(0, length > 0 ? length : 1)});
    text.remove_prefix(characters.back().bytes.size());
  }
  return characters;
}

}  // namespace tg
