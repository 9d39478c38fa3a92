/*
 * Follows one press from down to up and decides whether it is a click, a drag or a tap on the
 * world. Press finds separate targets for pressing and dragging, Move turns the press into a drag
 * once it has gone far enough, and Release or Cancel ends it. Hooks can change the scene or the
 * stroke itself, so state is taken out of the stroke before the closing hooks are sent, and
 * CheckTargets drops targets that have gone.
 */
#include "engine/ui/pointer.h"

#include <algorithm>
#include <utility>

#include "engine/run/log.h"
#include "engine/run/run.h"
#include "engine/ui/input.h"

namespace tg {
namespace {

// How far a press may wander and still be a tap.
float DragThreshold() { return ScreenSize().y / 120; }

}  // namespace

// Climbs from the hit object to the nearest one with a running handler for the gesture, so a press
// on a label can reach the button around it. All such handlers on that object share the event, and
// those further up get nothing.
Pointer::Target Pointer::Target::Find(Object* hit, Gesture gesture) {
  for (Object* object = hit; object; object = object->Parent()) {
    Target target{object, {}};
    for (const auto& component : object->Components()) {
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      if (handler && handler->Running() && handler->Takes(gesture)) target.handlers.emplace_back(handler);
    }
    if (!target.handlers.empty()) return target;
  }
  return {};
}

void Pointer::Target::Send(void (PointerHandler::*hook)(const PointerEvent&), const PointerEvent& event) const {
  for (PointerHandler* handler : handlers) {
    // Checked at each turn, because the hook of one handler may have destroyed the next.
    if (handler) Guarded([&] { (handler->*hook)(event); });
  }
}

bool Pointer::Target::Lost() const {
  const auto running = [](const PointerHandler* handler) { return handler && handler->Running(); };
  // A target that never had handlers is not lost. One with several is kept as long as any of them
  // runs, unless its object is doomed.
  return !handlers.empty() && (std::ranges::none_of(handlers, running) || object->Doomed());
}

void Pointer::Press(Vec2 at) {
  // Ends a press whose release never came, so that each OnPointerDown still gets its OnPointerUp.
  Cancel();
  position = at;
  Object* hit = HitTest(at);
  stroke = {Target::Find(hit, Gesture::Press), Target::Find(hit, Gesture::Drag), at, false, !hit};
  stroke.pressed.Send(&PointerHandler::OnPointerDown, {at});
}

void Pointer::Move(Vec2 to) {
  position = to;
  CheckTargets();
  if (!stroke.dragged.object || to == stroke.last) return;
  if (!stroke.dragging) {
    // Until the drag starts, last stays at the place of the press, so small moves add up. On a
    // screen 1920 high the threshold is 16.
    if (Distance(stroke.last, to) < DragThreshold()) return;
    stroke.dragging = true;
    // The pressed target is released and forgotten here, which is why a drag never ends in a
    // click.
    std::exchange(stroke.pressed, {}).Send(&PointerHandler::OnPointerUp, {to});
    // The drag begins where the press was, so that what is dragged stays under the finger.
    stroke.dragged.Send(&PointerHandler::OnBeginDrag, {stroke.last});
  }
  // The first step covers the whole way from the press: from 100 to 120 it is 20, with nothing
  // lost to the threshold.
  stroke.dragged.Send(&PointerHandler::OnDrag, {to, to - std::exchange(stroke.last, to)});
}

void Pointer::Release(Vec2 at) {
  // The last stretch counts too, and may itself begin the drag or find a target lost.
  Move(at);
  const Stroke ended = std::exchange(stroke, {});
  Object* hit = HitTest(at);
  if (ended.dragging) {
    // The drop comes before OnEndDrag, so the receiver is told while the dragged side has not yet
    // cleaned up.
    Target::Find(hit, Gesture::Drop).Send(&PointerHandler::OnDrop, {at});
    ended.dragged.Send(&PointerHandler::OnEndDrag, {at});
    return;
  }
  // Compared before OnPointerUp is sent, since that hook may change the tree. If both are null,
  // the sends below reach nobody.
  const bool clicked = Target::Find(hit, Gesture::Press).object.Get() == ended.pressed.object.Get();
  ended.pressed.Send(&PointerHandler::OnPointerUp, {at});
  if (clicked) ended.pressed.Send(&PointerHandler::OnPointerClick, {at});
  if (ended.onWorld && !hit) worldTapped.Emit(at);
}

void Pointer::Turn(Vec2 at, float notches) {
  Target::Find(HitTest(at), Gesture::Wheel).Send(&PointerHandler::OnWheel, {at, {0, notches}});
}

// Unlike Release, this sends neither a click nor a drop.
void Pointer::Cancel() {
  const Stroke ended = std::exchange(stroke, {});
  ended.pressed.Send(&PointerHandler::OnPointerUp, {position});
  if (ended.dragging) ended.dragged.Send(&PointerHandler::OnEndDrag, {position});
}

void Pointer::CheckTargets() {
  // Losing the drag target ends the whole stroke. Losing just the pressed one leaves a drag
  // possible.
  if (stroke.dragged.Lost()) return Cancel();
  if (stroke.pressed.Lost()) std::exchange(stroke.pressed, {}).Send(&PointerHandler::OnPointerUp, {position});
}

}  // namespace tg
