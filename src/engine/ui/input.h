#pragma once

#include <string>

#include "engine/run/signal.h"
#include "engine/scene/object.h"

namespace tg {

class InputField;

enum class EditKey { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Paste };

// The keyboard and the clipboard. The platform provides it; a run without a window needs none.
class TextDevice {
 public:
  virtual ~TextDevice() = default;

  virtual void StartTextInput(Rect field) = 0;  // Where the field is on the screen, for the input method's window.
  virtual void StopTextInput() = 0;
  virtual std::string Clipboard() = 0;
};

// The player's one pointer and keyboard. The platform or a script queues events at any time, and the next frame
// delivers them first thing, in order. Positions are on the screen, counted from its bottom left corner.
class Input {
 public:
  static void QueuePointerDown(Vec2 position);
  static void QueuePointerMove(Vec2 position);
  static void QueuePointerUp(Vec2 position);
  static void QueueWheel(Vec2 position, float notchesUp);
  static void QueueText(std::string utf8);
  static void QueueComposition(std::string utf8);  // What the input method has not committed yet; empty when nothing.
  static void QueueKey(EditKey key);

  static Vec2 PointerPosition();
  // A press and a release, both beside every element of the interface. It gives the place of the release.
  static Signal<Vec2>& WorldTapped();

  // The field that typing goes to, or null. A press anywhere else takes the focus away.
  static InputField* Focus();
  static void SetFocus(InputField* field);
};

// The frontmost object at that point that takes input, or null: one with a PointerHandler, running or not, or with a
// running drawable whose `takesInput` is set.
Object* HitTest(Vec2 screenPoint);

}  // namespace tg
