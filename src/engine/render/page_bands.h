#pragma once

#include <span>
#include <vector>

#include "engine/base/bytes.h"

// How an atlas page is stored. A page is first needed in the very frame that opens a panel, so it is kept as the
// renderer wants it: premultiplied, with all its mipmaps, under a compression that is quick to undo, and in bands of
// rows that go to the renderer one by one, without the whole picture ever being in memory twice.
namespace tg {

// From four bytes to a texel with straight alpha, top row first.
std::string PackPage(int width, std::span<const std::uint8_t> rgba);

// Throws a ContentError with the name when the bytes are damaged.
class PageBands {
 public:
  PageBands(std::string_view packed, std::string name);

  // Unpacks the next band: each mipmap from the top, the full size first. False after the last.
  bool Next();

  int level = 0, width = 0, height = 0;  // Of the mipmap.
  int top = 0, rows = 0;                 // Of the band.
  std::vector<std::uint8_t> rgba;

 private:
  ByteReader in;
};

}  // namespace tg
