/*
 * Opens the desktop window and runs the game in it until it is closed. Play sleeps until a frame
 * is due, takes the events, steps the run as often as the pacer asks and draws once, so slow
 * drawing costs pictures and not game time. Drawing and input both place the screen with
 * Letterbox, so that presses land on what is seen.
 */
#include "platform/window/game_window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/render/draw_scene.h"
#include "engine/render/page_bands.h"
#include "engine/render/sprite.h"
#include "engine/run/run.h"
#include "platform/window/desktop_input.h"
#include "platform/window/frame_pacer.h"

namespace tg {
namespace {

using Seconds = std::chrono::duration<double>;

// Unseen, the game sleeps this much longer and then plays the frames that it has missed.
constexpr double kHiddenNap = 0.1;

// A steady clock, so that setting the system's time neither stalls nor rushes the game.
double SteadyNow() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

GameWindow::GameWindow(PixelSize size)
    : window(GlWindow::Where::Desktop, size), input(std::make_shared<DesktopInput>(window.Get())) {
  SDL_SetWindowMinimumSize(window.Get(), 135, 240);
  // A late frame is shown at once, where the driver can, instead of waiting for the monitor's next turn.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  Provide<TextDevice>(input);
}

void GameWindow::SetIcon(const Sprite& icon) {
  PageBands page(icon.texture->packed, icon.texture->path);
  std::vector<std::uint8_t> rgba;
  while (page.Next()) rgba.insert(rgba.end(), page.rgba.begin(), page.rgba.end());
  // The desktop wants straight alpha.
  for (std::size_t i = 0; i < rgba.size(); ++i) {
    // The index i | 3 is the alpha byte of the same pixel: for bytes 4 to 7 it is 7. Alpha comes
    // last and is left alone, so the colours before it can use it. A colour of 64 under alpha 128
    // becomes 127.
    if (const int alpha = rgba[i | 3]; i % 4 != 3 && alpha > 0) rgba[i] = rgba[i] * 255 / alpha;
  }
  const Vec2 pageSize(page.width, page.height);
  // Rows count down from the top of the page, where max.y is the smaller number. The height comes
  // out negative, hence the abs.
  const PixelSize corner = Vec2(icon.uv.min.x, icon.uv.max.y) * pageSize, size = glm::abs(icon.uv.Size()) * pageSize;
  // The surface borrows the pixels from the sprite's corner on and steps by whole page rows, so
  // rgba must outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(&rgba[(corner.y * page.width + corner.x) * 4], size.x,
                                                            size.y, 32, page.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window.Get(), surface);
  SDL_FreeSurface(surface);
}

void GameWindow::Play() {
  FramePacer pacer(SteadyNow());
  for (bool open = true; open;) {
    // When the frame is already late the time is negative, and the sleep returns at once.
    std::this_thread::sleep_for(Seconds(pacer.Due() - SteadyNow() + (Hidden() ? kHiddenNap : 0)));
    open = TakeEvents();
    // Events were queued before this, so the first of these steps can see them.
    for (int frames = pacer.TakeFrames(SteadyNow()); frames > 0; --frames) Run::Current().Step();
    if (open && !Hidden()) Draw();
  }
}

bool GameWindow::TakeEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    input->Take(event);
    if (event.type != SDL_WINDOWEVENT) continue;
    const bool gained = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    if (gained || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Run::Current().SetFocused(gained);
  }
  return true;
}

bool GameWindow::Hidden() const {
  return SDL_GetWindowFlags(window.Get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void GameWindow::Draw() {
  PixelSize size;
  SDL_GL_GetDrawableSize(window.Get(), &size.x, &size.y);
  // The quarter guards against a margin just short of a whole pixel: 99.99 becomes 100, while 99.5
  // still becomes 99.
  const PixelSize margin = Letterbox(ScreenSize(), size).margin + 0.25f;
  device.SetViewport({margin.x, margin.y, size.x - 2 * margin.x, size.y - 2 * margin.y});
  DrawScene(device);
  SDL_GL_SwapWindow(window.Get());
}

}  // namespace tg
