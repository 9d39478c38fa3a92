#pragma once

#include <unordered_map>

#include "engine/render/sprite.h"
#include "engine/text/typeface.h"

namespace tg {

// The characters that have been drawn lately, on one page. When that is full it is thrown away and begun afresh, so a
// glyph is good only until the next one is asked for. Each run has its own, in RunLocal.
class GlyphAtlas {
 public:
  struct Glyph {
    Rect area;  // About the pen, as shares of the font size.
    Rect uv;
  };

  // Characters are kept at a few sizes only. This is the one for type that appears so many pixels high.
  static int PixelSizeFor(float shownPixels);

  // The character itself, or its outline if `outlineShare` (of the font size) is above 0.
  const Glyph& Get(char32_t code, int pixelSize, float outlineShare);
  const Texture& Page() const { return *page; }

 private:
  Glyph Place(GlyphBitmap bitmap, int pixelSize);
  void StartPage();

  std::unique_ptr<Texture> page;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  int rowTop = 0, rowHeight = 0, rowEnd = 0;
};

}  // namespace tg
