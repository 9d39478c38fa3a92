#pragma once

#include <optional>
#include <vector>

#include "bitmap.h"

namespace tg {

// Fills an area with rectangles from the top down, each as high up as it goes. Give it the tall ones first.
class Skyline {
 public:
  // Places are multiples of this, so that the first mipmaps never mix two rectangles in one texel.
  static constexpr int kGrid = 4;

  explicit Skyline(Texels size) : height(size.y), depths(size.x / kGrid) {}

  // The rectangle's top left corner, unless there is no room.
  std::optional<Texels> Place(Texels size);

 private:
  int height;
  std::vector<int> depths;  // How far down each column of the grid is taken.
};

}  // namespace tg
