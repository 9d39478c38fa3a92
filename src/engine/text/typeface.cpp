#include "engine/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/assets/builtin.h"

namespace tg {
namespace {

// What brings the fallback, a face as heavy as the main font, to its height, as shares of the font size.
constexpr float kFallbackScale = 0.93f, kFallbackLift = 0.03f;
// The main font's space is so narrow that outlines would close it.
constexpr float kSpace = 0.24f;

// Whatever FreeType hands out is given back through the function that goes with it.
template <auto release>
struct Releaser {
  void operator()(auto* pointer) const { release(pointer); }
};
template <class Pointer, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, Releaser<release>>;
using Shape = Owned<FT_Glyph, FT_Done_Glyph>;

void Check(FT_Error error) {
  if (error) throw ContentError("a packed font is damaged (FreeType error " + std::to_string(error) + ")");
}

FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }
FT_Outline& OutlineOf(const Shape& shape) { return reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline; }

// An empty bitmap that has room for the shape, and for the shape moved down by `drop` pixels.
GlyphBitmap BitmapAround(const Shape& shape, int drop) {
  if (OutlineOf(shape).n_points == 0) return {};
  FT_BBox box;
  FT_Glyph_Get_CBox(shape.get(), FT_GLYPH_BBOX_PIXELS, &box);
  GlyphBitmap bitmap{static_cast<int>(box.xMin), static_cast<int>(box.yMax), static_cast<int>(box.xMax - box.xMin),
                     static_cast<int>(box.yMax - box.yMin + drop)};
  bitmap.coverage.resize(bitmap.width * bitmap.height);
  return bitmap;
}

// Adds the shape to what the bitmap already holds.
void Ink(GlyphBitmap& bitmap, const Shape& shape) {
  FT_Raster_Params job{};
  job.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
  job.clip_box = {0, 0, bitmap.width, bitmap.height};
  job.user = &bitmap;
  job.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
    auto& target = *static_cast<GlyphBitmap*>(user);
    std::uint8_t* row = &target.coverage[(target.height - 1 - y) * target.width];
    for (const FT_Span* span = spans; span != spans + count; ++span) {
      for (int x = span->x; x < span->x + span->len; ++x) row[x] = std::max(row[x], span->coverage);
    }
  };
  const FT_Pos x = Fixed(-bitmap.left), y = Fixed(bitmap.height - bitmap.top);
  FT_Outline_Translate(&OutlineOf(shape), x, y);
  Check(FT_Outline_Render(shape->library, &OutlineOf(shape), &job));
  FT_Outline_Translate(&OutlineOf(shape), -x, -y);
}

}  // namespace

class Typeface::Fonts {
 public:
  Fonts() {
    FT_Library opened;
    Check(FT_Init_FreeType(&opened));
    library.reset(opened);
  }

  bool Has(char32_t code) { return FT_Get_Char_Index(Open(main), code) || FT_Get_Char_Index(Open(fallback), code); }

  float Advance(char32_t code) {
    const FT_Face face = Load(code);
    const float advance = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
    return IsFallback(face) ? advance * kFallbackScale : advance;
  }

  float Kerning(char32_t left, char32_t right) {
    const FT_Face face = Open(main);
    FT_Vector shift{};
    Check(FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED,
                         &shift));
    return static_cast<float>(shift.x) / face->units_per_EM;
  }

  Shape ShapeOf(char32_t code, int pixelSize) {
    const FT_Face face = Load(code);
    FT_Outline* outline = &face->glyph->outline;
    const float size = pixelSize * (IsFallback(face) ? kFallbackScale : 1);
    const FT_Fixed scale = FT_DivFix(Fixed(size), face->units_per_EM);
    const FT_Matrix matrix{scale, 0, 0, scale};
    FT_Outline_Transform(outline, &matrix);
    if (IsFallback(face)) FT_Outline_Translate(outline, 0, Fixed(pixelSize * kFallbackLift));
    FT_Glyph glyph;
    Check(FT_Get_Glyph(face->glyph, &glyph));
    return Shape(glyph);
  }

  // The band that a round pen leaves when it follows the shape's edge.
  Shape BandAround(const Shape& shape, float thickness) {
    FT_Stroker made;
    Check(FT_Stroker_New(library.get(), &made));
    const Owned<FT_Stroker, FT_Stroker_Done> stroker(made);
    FT_Stroker_Set(made, Fixed(thickness), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph glyph = shape.get();
    Check(FT_Glyph_Stroke(&glyph, made, false));
    return Shape(glyph);
  }

 private:
  struct Font {
    const char* path;
    AssetPtr<BytesAsset> file;
    Owned<FT_Face, FT_Done_Face> face;
  };

  FT_Face Open(Font& font) {
    if (!font.face) {
      font.file = RequireBuiltin<BytesAsset>(font.path);
      const std::string& bytes = font.file->bytes;
      FT_Face face;
      Check(FT_New_Memory_Face(library.get(), reinterpret_cast<const FT_Byte*>(bytes.data()), bytes.size(), 0, &face));
      font.face.reset(face);
    }
    return font.face.get();
  }

  // The font that has the character, with the character loaded in the font's own units.
  FT_Face Load(char32_t code) {
    const FT_Face face = FT_Get_Char_Index(Open(main), code) ? Open(main) : Open(fallback);
    Check(FT_Load_Char(face, code, FT_LOAD_NO_SCALE));
    return face;
  }

  bool IsFallback(FT_Face face) const { return face == fallback.face.get(); }

  Owned<FT_Library, FT_Done_FreeType> library;
  Font main{"Fonts/Main"}, fallback{"Fonts/Fallback"};
};

Typeface::Typeface() : fonts(std::make_unique<Fonts>()) {}
Typeface::~Typeface() = default;

bool Typeface::Draws(char32_t code) { return code == ' ' || code == '\n' || fonts->Has(code); }

float Typeface::Advance(char32_t code) {
  if (code <= ' ') return code == ' ' ? kSpace : 0;
  if (const auto known = advances.find(code); known != advances.end()) return known->second;
  return advances[code] = fonts->Advance(code);
}

// Letters only: a point that is tucked under its neighbour is lost among the outlines, and 7.4k would read as 74k.
float Typeface::Kerning(char32_t left, char32_t right) {
  const auto letter = [](char32_t code) { return code < 128 && std::isalpha(code); };
  return letter(left) && letter(right) ? fonts->Kerning(left, right) : 0;
}

GlyphBitmap Typeface::Fill(char32_t code, int pixelSize) {
  const Shape shape = fonts->ShapeOf(code, pixelSize);
  GlyphBitmap bitmap = BitmapAround(shape, 0);
  Ink(bitmap, shape);
  return bitmap;
}

GlyphBitmap Typeface::Outline(char32_t code, int pixelSize, float thickness) {
  const Shape shape = fonts->ShapeOf(code, pixelSize);
  const Shape band = fonts->BandAround(shape, thickness);
  const int drop = std::lround(thickness * kDrop);
  GlyphBitmap bitmap = BitmapAround(band, drop);
  Ink(bitmap, shape);
  Ink(bitmap, band);
  for (int to = std::ssize(bitmap.coverage) - 1, from = to - drop * bitmap.width; from >= 0; --to, --from) {
    bitmap.coverage[to] = std::max(bitmap.coverage[to], bitmap.coverage[from]);
  }
  return bitmap;
}

}  // namespace tg
