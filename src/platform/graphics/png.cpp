#include "platform/graphics/png.h"

#include <SDL_image.h>

#include <memory>

#include "engine/base/value.h"

namespace tg {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

}  // namespace

Pixels DecodePng(std::string_view bytes, const std::string& name) {
  Surface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), SDL_TRUE, "PNG"));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) throw ContentError("the picture " + name + " is damaged: " + SDL_GetError());
  const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
  return {surface->w, surface->h, {first, first + surface->pitch * surface->h}};
}

std::string EncodePng(const Pixels& pixels) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                                           pixels.height, 32, pixels.width * 4,
                                                           SDL_PIXELFORMAT_RGBA32));
  std::string bytes(pixels.rgba.size() * 2 + 1024, '\0');
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file(SDL_RWFromMem(bytes.data(), bytes.size()), SDL_RWclose);
  if (!surface || IMG_SavePNG_RW(surface.get(), file.get(), SDL_FALSE) != 0) {
    throw std::runtime_error(std::string("cannot make a PNG file: ") + SDL_GetError());
  }
  bytes.resize(SDL_RWtell(file.get()));
  return bytes;
}

}  // namespace tg
