#pragma once

#include "bitmap.h"
#include "engine/base/math.h"
#include "sources.h"

namespace tg {

inline constexpr int kMaxPageSize = 2032;
inline constexpr int kSpriteMargin = 4;  // Texels of its own edge around every sprite of an atlas.

// A <symbol> of an SVG sheet, as docs/art.md describes it. The measures are those of its Sprite.
struct SheetSymbol {
  std::string id, spriteName, atlas, where;
  Vec2 size, pivot, borderMin, borderMax;
  Texels extent;
  Texels place;  // In the picture of the whole sheet.
};

struct ArtSheet {
  // Faults of single symbols are reported and those left out; a sheet that is no XML throws.
  static ArtSheet Read(const SourceFile& file, Report& report);
  // Has rsvg-convert draw `svg` into a PNG file.
  void Render(const std::string& pngPath) const;

  std::string path;
  std::string svg;  // The sheet with all its symbols laid out side by side.
  std::vector<SheetSymbol> symbols;
};

}  // namespace tg
