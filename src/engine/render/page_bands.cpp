/*
 * Packs a page as its size followed by mipmaps in separately compressed bands, and reads them back
 * band by band. Only the full size is stored: writer and reader both derive the rest from Half and
 * kBandRows, so changing either makes pages packed before unreadable.
 */
#include "engine/render/page_bands.h"

#include <zstd.h>

#include <algorithm>

namespace tg {
namespace {

constexpr int kBandRows = 64;
constexpr int kLongestSide = 8192;

// Rounds to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. This comes before the
// halving, so that clear texels add no colour to the mean.
std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> straight) {
  std::vector<std::uint8_t> rgba(straight.begin(), straight.end());
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    for (std::size_t channel = i; channel < i + 3; ++channel) rgba[channel] = (rgba[channel] * rgba[i + 3] + 127) / 255;
  }
  return rgba;
}

// Stops at 1, so a narrow page goes 8x2, 4x1, 2x1, 1x1.
int Half(int side) { return std::max(side / 2, 1); }

// The next mipmap: each texel is the mean of four.
std::vector<std::uint8_t> Halved(const std::vector<std::uint8_t>& rgba, int width, int height) {
  // The clamp serves a side of 1, which is read twice. An odd side of 5 halves to 2, and its fifth
  // texel is left out.
  const auto at = [&](int x, int y, int channel) {
    return rgba[(std::min(y, height - 1) * width + std::min(x, width - 1)) * 4 + channel];
  };
  std::vector<std::uint8_t> half;
  for (int y = 0; y < 2 * Half(height); y += 2) {
    for (int x = 0; x < 2 * Half(width); x += 2) {
      for (int c = 0; c < 4; ++c)
        half.push_back((at(x, y, c) + at(x + 1, y, c) + at(x, y + 1, c) + at(x + 1, y + 1, c) + 2) / 4);
    }
  }
  return half;
}

std::string Compressed(std::span<const std::uint8_t> bytes) {
  std::string packed(ZSTD_compressBound(bytes.size()), '\0');
  packed.resize(ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), ZSTD_CLEVEL_DEFAULT));
  return packed;
}

void WriteBands(ByteWriter& out, std::span<const std::uint8_t> rgba, std::size_t width) {
  while (!rgba.empty()) {
    const auto band = rgba.first(std::min(rgba.size(), kBandRows * width * 4));
    out.String(Compressed(band));
    rgba = rgba.subspan(band.size());
  }
}

}  // namespace

std::string PackPage(int width, std::span<const std::uint8_t> rgba) {
  int height = static_cast<int>(rgba.size() / 4 / width);
  ByteWriter out;
  out.U16(width);
  out.U16(height);
  for (std::vector<std::uint8_t> mipmap = Premultiplied(rgba);; width = Half(width), height = Half(height)) {
    WriteBands(out, mipmap, width);
    // Tested after writing, so the 1x1 level is stored too.
    if (width * height == 1) return std::move(out.bytes);
    mipmap = Halved(mipmap, width, height);
  }
}

PageBands::PageBands(std::string_view packed, std::string name) : in(packed, std::move(name)) {
  width = in.U16();
  height = in.U16();
  if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) in.Fail("the picture's size is damaged");
}

bool PageBands::Next() {
  top += rows;
  // On the first call top and rows are 0 and the height is at least 1, so the full size comes
  // first.
  if (top == height) {
    if (width * height == 1) return false;
    ++level;
    width = Half(width);
    height = Half(height);
    top = 0;
  }
  rows = std::min(kBandRows, height - top);
  rgba.resize(rows * width * 4);
  const std::string band = in.String();
  // A zstd error code is a huge size, so this one comparison catches both a failure and a band of
  // the wrong length.
  if (ZSTD_decompress(rgba.data(), rgba.size(), band.data(), band.size()) != rgba.size()) {
    in.Fail("the picture is damaged");
  }
  return true;
}

}  // namespace tg
