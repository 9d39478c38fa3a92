#pragma once

#include <glm/vec2.hpp>
#include <memory>

struct SDL_Window;

namespace tg {

using PixelSize = glm::ivec2;

// A window with a current OpenGL ES 2 context. There is one at a time. It throws, in words meant for the player, when
// there is no display or no GL.
class GlWindow {
 public:
  // An offscreen one is never seen and needs no display. One on the desktop shrinks to fit it and keeps its shape.
  enum class Where { Desktop, Offscreen };

  GlWindow(Where where, PixelSize size);

  SDL_Window* Get() const { return window.get(); }

 private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace tg
