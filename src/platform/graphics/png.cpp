/*
 * Encodes a picture as PNG wholly in memory: an SDL surface borrows the pixels, and a stream
 * writes into the string that is returned.
 */
#include "platform/graphics/png.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace tg {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

}  // namespace

std::string EncodePng(const Pixels& pixels) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                                           pixels.height, 32, pixels.width * 4,
                                                           SDL_PIXELFORMAT_RGBA32));
  // The stream cannot grow, so room is set aside beforehand. A picture of 10 by 10 has 400 bytes
  // and gets 1824.
  std::string bytes(pixels.rgba.size() * 2 + 1024, '\0');
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file(SDL_RWFromMem(bytes.data(), bytes.size()), SDL_RWclose);
  if (!surface || IMG_SavePNG_RW(surface.get(), file.get(), SDL_FALSE) != 0) {
    throw std::runtime_error(std::string("cannot make a PNG file: ") + SDL_GetError());
  }
  // The stream's position is the length written.
  bytes.resize(SDL_RWtell(file.get()));
  return bytes;
}

}  // namespace tg
