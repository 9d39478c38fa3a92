#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tg {

// A picture in memory: four bytes to a pixel, top row first.
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

std::string EncodePng(const Pixels& pixels);

}  // namespace tg
