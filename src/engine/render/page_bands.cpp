#include "engine/render/page_bands.h"

#include <zstd.h>

#include <algorithm>

namespace tg {
namespace {

constexpr int kBandRows = 64;
constexpr int kLongestSide = 8192;

std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> straight) {
  std::vector<std::uint8_t> rgba(straight.begin(), straight.end());
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    for (std::size_t channel = i; channel < i + 3; ++channel) rgba[channel] = (rgba[channel] * rgba[i + 3] + 127) / 255;
  }
  return rgba;
}

std::string Compressed(std::span<const std::uint8_t> bytes) {
  std::string packed(ZSTD_compressBound(bytes.size()), '\0');
  packed.resize(ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), ZSTD_CLEVEL_DEFAULT));
  return packed;
}

}  // namespace

std::string PackPage(int width, std::span<const std::uint8_t> rgba) {
  const std::size_t pitch = width * 4;
  ByteWriter out;
  out.U16(width);
  out.U16(rgba.size() / pitch);
  while (!rgba.empty()) {
    const auto band = rgba.first(std::min(rgba.size(), kBandRows * pitch));
    out.String(Compressed(Premultiplied(band)));
    rgba = rgba.subspan(band.size());
  }
  return std::move(out.bytes);
}

PageBands::PageBands(std::string_view packed, std::string name) : in(packed, std::move(name)) {
  width = in.U16();
  height = in.U16();
  if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) in.Fail("the picture's size is damaged");
}

bool PageBands::Next() {
  top += rows;
  rows = std::min(kBandRows, height - top);
  if (rows == 0) return false;
  rgba.resize(rows * width * 4);
  const std::string band = in.String();
  if (ZSTD_decompress(rgba.data(), rgba.size(), band.data(), band.size()) != rgba.size()) {
    in.Fail("the picture is damaged");
  }
  return true;
}

}  // namespace tg
