/*
 * Draws the scene into a hidden GL context and brings it back as an image. Read takes whatever the
 * framebuffer holds, so Draw must come first; Screenshot does both in that order.
 */
#include "platform/graphics/offscreen.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/base/files.h"
#include "engine/render/draw_scene.h"

namespace tg {

Offscreen::Offscreen(PixelSize size) : size(size), window(GlWindow::Where::Offscreen, size) {
  device.SetViewport({0, 0, size.x, size.y});
}

int Offscreen::Draw() {
  const int drawCalls = DrawScene(device);
  glFinish();
  return drawCalls;
}

Pixels Offscreen::Read() const {
  const int pitch = size.x * 4;
  Pixels pixels{size.x, size.y, std::vector<std::uint8_t>(pitch * size.y)};
  std::uint8_t* data = pixels.rgba.data();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, data);
  // GL gives the bottom row first. Of five rows, 0 trades with 4 and 1 with 3, while row 2 stays.
  for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(data + top * pitch, data + (top + 1) * pitch, data + bottom * pitch);
  }
  return pixels;
}

void Offscreen::Screenshot(const std::string& pngPath) {
  Draw();
  WriteFile(pngPath, EncodePng(Read()));
}

}  // namespace tg
