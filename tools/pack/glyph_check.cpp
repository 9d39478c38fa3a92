#include "glyph_check.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <utf8proc.h>

#include <algorithm>

namespace tg {

GlyphCheck::GlyphCheck(const std::vector<std::string>& fontFiles) {
  FT_Library opened = nullptr;
  if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("FreeType did not start");
  library.reset(opened, FT_Done_FreeType);
  for (const std::string& file : fontFiles) {
    if (FT_New_Face(opened, file.c_str(), 0, &faces.emplace_back()) != 0) throw ContentError(file + ": not a font");
  }
}

void GlyphCheck::Check(const Value& value, Report& report) const {
  for (const Value& item : value.items) Check(item, report);
  for (std::string_view rest = value.text; !rest.empty();) {
    utf8proc_int32_t code = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(rest.data()), rest.size(), &code);
    if (length < 0) return report.Add(value.Where() + ": the text is not UTF-8");
    if (code != '\n' && std::ranges::none_of(faces, [&](FT_Face face) { return FT_Get_Char_Index(face, code); })) {
      report.Add(fmt::format("{}: no packed font has '{}' (U+{:04X})", value.Where(), rest.substr(0, length), code));
    }
    rest.remove_prefix(length);
  }
}

}  // namespace tg
