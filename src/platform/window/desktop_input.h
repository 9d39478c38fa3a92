#pragma once

#include "engine/ui/input.h"
#include "platform/window/letterbox.h"

struct SDL_Window;
union SDL_Event;

namespace tg {

// Turns the mouse, the keyboard and the input method of a window into the current run's input.
class DesktopInput final : public TextDevice {
 public:
  explicit DesktopInput(SDL_Window* window);

  void Take(const SDL_Event& event);

  void StartTextInput(Rect field) override;
  void StopTextInput() override;
  std::string Clipboard() override;

 private:
  Letterbox Placement() const;
  void MovePointer(int x, int y) { pointer = Placement().ToScreen(Vec2(x, y) + 0.5f); }

  SDL_Window* window;
  Vec2 pointer;
  bool composing = false;
};

}  // namespace tg
