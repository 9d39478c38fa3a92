/*
 * Opens the fonts once with FreeType, then walks a value and everything nested in it, looking up
 * each character of its texts.
 */
#include "glyph_check.h"

#include <fmt/core.h>
#include <freetype/freetype.h>

#include <algorithm>
#include "engine/text/utf8.h"

namespace tg {

GlyphCheck::GlyphCheck(const std::vector<std::string>& fontFiles) {
  FT_Library opened = nullptr;
  if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("FreeType did not start");
  // Owned before any face is opened, so a throw below still frees the library and, with it, the
  // faces.
  library.reset(opened, FT_Done_FreeType);
  for (const std::string& file : fontFiles) {
    if (FT_New_Face(opened, file.c_str(), 0, &faces.emplace_back()) != 0) throw ContentError(file + ": not a font");
  }
}

void GlyphCheck::Check(const Value& value, Report& report) const {
  for (const Value& item : value.items) Check(item, report);
  for (const Utf8Character& character : CharactersOf(value.text)) {
    const int code = character.code;
    // A negative code marks broken UTF-8; the rest of this text is skipped.
    if (code < 0) return report.Add(value.Where() + ": the text is not UTF-8");
    // Index 0 means that the font lacks the character, so one font with another index is enough.
    if (code != '\n' && std::ranges::none_of(faces, [&](FT_Face face) { return FT_Get_Char_Index(face, code); })) {
      report.Add(fmt::format("{}: no packed font has '{}' (U+{:04X})", value.Where(), character.bytes, code));
    }
  }
}

}  // namespace tg
