/*
 * Decodes PNGs into 32-bit texels, pastes rectangles from one picture into another row by row, and
 * packs the result as a page.
 */
#include "bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/page_bands.h"

namespace tg {

Bitmap Bitmap::FromPng(const std::string& png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) throw std::runtime_error(image.message);
  // libpng converts whatever the file holds to this format: four bytes per texel, so one element
  // of `rgba`.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(Texels(image.width, image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0, nullptr)) throw std::runtime_error(image.message);
  return bitmap;
}

std::string Bitmap::ToPage() const {
  return PackPage(size.x, {reinterpret_cast<const std::uint8_t*>(rgba.data()), rgba.size() * 4});
}

void Bitmap::PasteExtruded(const Bitmap& source, Texels from, Texels extent, Texels to, int margin) {
  // Clamping repeats the edge rows: with 10 rows and a margin of 2, y runs from -2 to 11; -2 and
  // -1 read row 0, 10 and 11 read row 9. The target needs room for the margin on every side.
  for (int y = -margin; y < extent.y + margin; ++y) {
    const std::uint32_t* in = &source.rgba.at((from.y + std::clamp(y, 0, extent.y - 1)) * source.size.x + from.x);
    std::uint32_t* out = &rgba.at((to.y + y) * size.x + to.x);
    std::fill_n(out - margin, margin, in[0]);
    std::copy_n(in, extent.x, out);
    std::fill_n(out + extent.x, margin, in[extent.x - 1]);
  }
}

}  // namespace tg
