/*
 * Translates SDL events into the queues of Input and serves text fields. Mouse positions pass
 * through the letterbox, which is worked out anew each time, so resizing needs no handling of its
 * own. Finished text and the word still being composed travel separately, and the composing flag
 * decides whether editing keys reach the game.
 */
#include "platform/window/desktop_input.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "engine/run/run.h"

namespace tg {
namespace {

// Letters give nothing here, because what they type arrives as SDL_TEXTINPUT.
std::optional<EditKey> EditKeyOf(const SDL_Keysym& key) {
  if (key.sym == SDLK_v && key.mod & KMOD_CTRL) return EditKey::Paste;
  if (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT) return EditKey::Paste;
  constexpr std::pair<SDL_Keycode, EditKey> kPlainKeys[] = {
      {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete}, {SDLK_LEFT, EditKey::Left},
      {SDLK_RIGHT, EditKey::Right},         {SDLK_UP, EditKey::Up},         {SDLK_DOWN, EditKey::Down},
      {SDLK_HOME, EditKey::Home},           {SDLK_END, EditKey::End},       {SDLK_RETURN, EditKey::Enter},
      {SDLK_KP_ENTER, EditKey::Enter}};
  for (const auto& [code, editKey] : kPlainKeys) {
    if (code == key.sym) return editKey;
  }
  return std::nullopt;
}

}  // namespace

// SDL may begin with text input on, so it is turned off until a field asks for it.
DesktopInput::DesktopInput(SDL_Window* window) : window(window) { SDL_StopTextInput(); }

void DesktopInput::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      MovePointer(event.motion.x, event.motion.y);
      return Input::QueuePointerMove(pointer);
    case SDL_MOUSEBUTTONDOWN:
      MovePointer(event.button.x, event.button.y);
      // What hangs over the edge of the screen cannot be pressed through the black bars.
      if (event.button.button == SDL_BUTTON_LEFT && Rect{{}, ScreenSize()}.Contains(pointer)) {
        Input::QueuePointerDown(pointer);
      }
      return;
    case SDL_MOUSEBUTTONUP:
      MovePointer(event.button.x, event.button.y);
      // Unlike a press, a release counts anywhere, or a drag that ends over the bars would stay
      // held.
      if (event.button.button == SDL_BUTTON_LEFT) Input::QueuePointerUp(pointer);
      return;
    case SDL_MOUSEWHEEL:
      return Input::QueueWheel(pointer, event.wheel.preciseY);
    case SDL_TEXTEDITING:
      // An empty text means that the composition has ended.
      composing = event.edit.text[0] != '\0';
      return Input::QueueComposition(event.edit.text);
    case SDL_TEXTINPUT:
      // The finished text takes the place of the composition, so that is cleared before the text
      // is queued.
      if (std::exchange(composing, false)) Input::QueueComposition("");
      return Input::QueueText(event.text.text);
    case SDL_KEYDOWN:
      // While a word is being composed, the keys belong to the input method.
      if (const auto key = EditKeyOf(event.key.keysym); key && !composing) Input::QueueKey(*key);
      return;
  }
}

void DesktopInput::StartTextInput(Rect field) {
  const Letterbox box = Placement();
  // Screen y grows upwards and window y downwards, so the top left corner is made of min.x and
  // max.y.
  const glm::ivec2 corner = box.ToWindow({field.min.x, field.max.y}), size = field.Size() * box.scale;
  const SDL_Rect area{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

void DesktopInput::StopTextInput() {
  // A word left unfinished would otherwise keep holding back the editing keys in the next field.
  composing = false;
  SDL_StopTextInput();
}

std::string DesktopInput::Clipboard() {
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

Letterbox DesktopInput::Placement() const {
  glm::ivec2 size;
  // Mouse events use window units, which on a dense display differ from the pixels that
  // GameWindow::Draw works in.
  SDL_GetWindowSize(window, &size.x, &size.y);
  return {ScreenSize(), size};
}

}  // namespace tg
