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

// Both throw, naming the file, when they fail.
Pixels DecodePng(std::string_view bytes, const std::string& name);
void SavePng(const Pixels& pixels, const std::string& path);

}  // namespace tg
