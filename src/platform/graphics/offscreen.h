#pragma once

#include "platform/graphics/gl_device.h"
#include "platform/graphics/gl_window.h"
#include "platform/graphics/png.h"

namespace tg {

// A picture of a fixed size to draw runs into, with no display. Textures are uploaded once, so a run that has been
// drawn into one of these cannot be drawn into another.
class Offscreen {
 public:
  explicit Offscreen(PixelSize size);

  // Draws the current run and waits until the picture is complete. Returns the number of draw calls.
  int Draw();
  // What was drawn last.
  Pixels Read() const;
  void Screenshot(const std::string& pngPath);

 private:
  PixelSize size;
  GlWindow window;
  GlDevice device;
};

}  // namespace tg
