/*
 * Builds simple interface objects and plays pointer gestures on the current run. Each gesture
 * queues an event and then steps the run, so its effects can be checked as soon as it returns.
 */
#include "support/gestures.h"

#include "engine/run/run.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace tg {

Object& MakeCanvas() { return Object::Create("Canvas").Add<CanvasScaler>().Self(); }

Object& MakeBox(Object& parent, Vec2 center, Vec2 size) {
  Object& box = Object::Create("Box", &parent);
  box.SetSize(size);
  box.SetPosition(center);
  return box;
}

void PressAt(Vec2 point) {
  Input::QueuePointerDown(point);
  Run::Current().Step();
}

void MoveTo(Vec2 point, int frames) {
  const Vec2 from = Input::PointerPosition();
  for (int i = 1; i <= frames; ++i) {
    // With 4 frames the pointer stops at 0.25, 0.5, 0.75 and exactly at the point. The cast
    // prevents integer division, which would give 0 until the last frame.
    Input::QueuePointerMove(Lerp(from, point, static_cast<float>(i) / frames));
    Run::Current().Step();
  }
}

void ReleaseAt(Vec2 point) {
  Input::QueuePointerUp(point);
  Run::Current().Step();
}

void TapAt(Vec2 point) {
  PressAt(point);
  ReleaseAt(point);
}

}  // namespace tg
