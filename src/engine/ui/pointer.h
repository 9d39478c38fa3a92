#pragma once

#include <vector>

#include "engine/run/signal.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"

namespace tg {

// Turns the presses, moves and releases of the one pointer into the calls of PointerHandler.
class Pointer {
 public:
  void Press(Vec2 at);
  void Move(Vec2 to);
  void Release(Vec2 at);
  void Turn(Vec2 at, float notches);
  // Lets go without a click or a drop.
  void Cancel();
  // Cancels a gesture whose object has been switched off or destroyed.
  void CheckTargets();

  Vec2 position;
  Signal<Vec2> worldTapped;

 private:
  // The handlers of one object that take a gesture.
  struct Target {
    static Target Find(Object* hit, Gesture gesture);
    void Send(void (PointerHandler::*hook)(const PointerEvent&), const PointerEvent& event) const;
    bool Lost() const;

    Handle<Object> object;
    std::vector<Handle<PointerHandler>> handlers;
  };

  struct Stroke {
    Target pressed, dragged;
    Vec2 last;  // The press, and then the last drag event.
    bool dragging = false, onWorld = false;
  };

  Stroke stroke;
};

}  // namespace tg
