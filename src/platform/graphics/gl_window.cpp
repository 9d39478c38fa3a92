/*
 * Opens an SDL window with an OpenGL ES 2 context, and throws with SDL's own message when it
 * cannot. The first window also starts the video system, so its kind decides the driver for those
 * that follow. The GL attributes are set in that same step, before any window exists, because SDL
 * reads them when it creates one.
 */
#include "platform/graphics/gl_window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tg {
namespace {

// The usable area leaves out panels but not the window's own title bar.
constexpr int kTitleBarRoom = 48;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Shrinks to fit but does not enlarge, and keeps the proportions. A size of 1000 by 2000 on a
// usable area of 1920 by 1048 is halved to 500 by 1000. If the area is unknown, the size stays as
// asked.
PixelSize FittedToDesktop(PixelSize size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const glm::vec2 most = glm::vec2(desktop.w, desktop.h - kTitleBarRoom) / glm::vec2(size);
  return glm::vec2(size) * std::min({1.0f, most.x, most.y}) + 0.5f;
}

// Once for the process, and never undone: a GL driver that is unloaded leaks what it had, which fails a sanitized run.
void StartVideo(bool offscreen) {
  // Left to choose, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this list.
  const char* desktops = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
  // At default priority the environment variable wins over the hint; the override makes an
  // offscreen run ignore it.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : desktops,
                          offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  // With SDL's handlers in place, an interrupt arrives as a quit event; without them it ends the
  // process as usual.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  // No depth buffer is asked for, as batches simply paint over one another.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("cannot load OpenGL ES 2");
}

}  // namespace

GlWindow::GlWindow(Where where, PixelSize size)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) StartVideo(where == Where::Offscreen);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (where == Where::Desktop) {
    size = FittedToDesktop(size);
    flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  }
  window.reset(SDL_CreateWindow("Tinguard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
  // Creating the context also makes it current, as GlDevice needs.
  if (window) context.reset(SDL_GL_CreateContext(window.get()));
  // The context is null when the window failed too, so one check covers both.
  if (!context) Fail("cannot open a window with OpenGL ES 2");
}

}  // namespace tg
