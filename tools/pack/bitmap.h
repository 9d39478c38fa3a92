#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace tg {

using Texels = glm::ivec2;  // Counted from the top left corner.

// A picture with straight alpha, transparent to begin with.
struct Bitmap {
  explicit Bitmap(Texels size) : size(size), rgba(std::size_t(size.x) * size.y) {}
  static Bitmap FromPng(const std::string& png);
  std::string ToPage() const;  // As a Texture holds it.

  // Copies a rectangle of `source` to `to`, and repeats its outermost texels `margin` times on every side.
  void PasteExtruded(const Bitmap& source, Texels from, Texels extent, Texels to, int margin);

  Texels size;
  std::vector<std::uint32_t> rgba;
};

}  // namespace tg
