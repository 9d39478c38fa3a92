/*
 * Turns a width and height given as text into a checked screen size.
 */
#include "app/screen_size.h"

#include <cstdio>
#include <stdexcept>

namespace tg {

glm::ivec2 ParseScreenSize(const std::string& text) {
  glm::ivec2 size;
  char rest;
  // The trailing %c catches leftovers: 540x960 converts two items, but 540x960a converts three and
  // is refused.
  const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
  // The numbers are read only if both were converted. The height may be up to three times the
  // width, so 300x900 passes and 300x901 does not.
  if (!read || size.x < 135 || size.y > 8192 || size.y <= size.x || size.y > 3 * size.x) {
    throw std::runtime_error("'" + text + "' is no size for a screen: give an upright one, such as 540x960");
  }
  return size;
}

}  // namespace tg
