#pragma once

#include "platform/graphics/gl_device.h"
#include "platform/graphics/gl_window.h"

namespace tg {

class DesktopInput;
class Sprite;

// The current run on the desktop. Minimised, the game goes on but is not drawn.
class GameWindow {
 public:
  explicit GameWindow(PixelSize size);

  void SetIcon(const Sprite& icon);
  // Plays and draws frames until the window is closed or the program is told to end.
  void Play();

 private:
  bool TakeEvents();  // False when it is time to end.
  bool Hidden() const;
  void Draw();

  GlWindow window;
  GlDevice device;
  std::shared_ptr<DesktopInput> input;
};

}  // namespace tg
