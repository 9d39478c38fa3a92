#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// A picture in memory: four bytes to a pixel, top row first.
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// Throws a ContentError with the name when the bytes are no picture.
Pixels DecodePng(std::string_view bytes, const std::string& name);
std::string EncodePng(const Pixels& pixels);

}  // namespace tg
