/*
 * Draws a character once for each size and outline, packs it into rows on a square page, and
 * answers from a map afterwards. Get rounds the request into a key; Place finds room, left to
 * right and then down, and starts a new page when the rows run out. That empties the map, since
 * its entries point into the old page.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/run/run_local.h"

namespace tg {
namespace {

constexpr int kPageSide = 2048;
constexpr int kPixelSizes[] = {16, 23, 32, 45, 64, 90, 128, 181, 256};
constexpr float kOutlineSteps = 176;  // To the font size; close outlines share a glyph.
constexpr int kMargin = 1;            // Empty texels round a glyph, into which its edge fades.

}  // namespace

int GlyphAtlas::PixelSizeFor(float shownPixels) {
  // Type does not sit on whole pixels, so small type needs more texels than pixels to stay crisp.
  const float wanted = std::max(shownPixels, std::min(shownPixels * 1.4f, 45.0f));
  // The last size is left out of the search, so anything larger still gets 256. Type 20 pixels
  // high wants 28 and gets 32.
  return *std::lower_bound(std::begin(kPixelSizes), std::end(kPixelSizes) - 1, wanted);
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t code, int pixelSize, float outlineShare) {
  // Rounds up unless the excess is slight: a share of 0.01 is 1.76 steps and becomes 2, while 1/11
  // stays 16.
  const int steps = static_cast<int>(std::min(outlineShare, 1.0f) * kOutlineSteps + 0.9f);
  const std::uint64_t key = std::uint64_t{code} << 32 | pixelSize << 16 | steps;
  if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

  Typeface& type = RunLocal<Typeface>();
  const float thickness = pixelSize * steps / kOutlineSteps;
  const Glyph glyph = Place(steps ? type.Outline(code, pixelSize, thickness) : type.Fill(code, pixelSize), pixelSize);
  // Stored only after Place, which may clear the map.
  return glyphs[key] = glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Place(GlyphBitmap bitmap, int pixelSize) {
  const int width = bitmap.width + 2 * kMargin, height = bitmap.height + 2 * kMargin;
  if (rowEnd + width > kPageSide) {
    rowTop += rowHeight;
    rowHeight = rowEnd = 0;
  }
  if (!page || rowTop + height > kPageSide) StartPage();

  const Vec2 corner(bitmap.left - kMargin, bitmap.top + kMargin - height), size(width, height);
  // Rows count downwards on the page, so the bottom has the larger v.
  const Vec2 bottomLeft(rowEnd, rowTop + height), topRight(rowEnd + width, rowTop);
  page->patches.push_back(
      {rowEnd + kMargin, rowTop + kMargin, bitmap.width, bitmap.height, std::move(bitmap.coverage)});
  rowEnd += width;
  rowHeight = std::max(rowHeight, height);
  return {{corner / Vec2(pixelSize), (corner + size) / Vec2(pixelSize)},
          {bottomLeft / Vec2(kPageSide), topRight / Vec2(kPageSide)}};
}

void GlyphAtlas::StartPage() {
  page = std::make_unique<Texture>();
  page->side = kPageSide;
  glyphs.clear();
  rowTop = rowHeight = rowEnd = 0;
}

}  // namespace tg
