#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tg {

// Positions are on the screen, which is also the world of every interface object.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;  // How far it has moved since the last drag event. For the wheel: its notches, upwards in y.
};

// Each goes to the nearest object, on or above the one that is hit, with a running handler that takes it.
enum class Gesture { Press, Drag, Drop, Wheel };

// A component that answers the pointer. Its object's rectangle is hit, whether or not anything is drawn there.
//
// A tap is down, up, click. A drag is begin-drag, a drag for every move, then drop (on what is under the pointer) and
// end-drag; it is never also a click. Every down gets its up and every begin-drag its end-drag, even when the gesture
// is cancelled, as long as the handler exists.
class PointerHandler : public Component {
 public:
  virtual bool Takes(Gesture gesture) const { return gesture == Gesture::Press; }

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnDrop(const PointerEvent&) {}
  virtual void OnWheel(const PointerEvent&) {}
};

}  // namespace tg
