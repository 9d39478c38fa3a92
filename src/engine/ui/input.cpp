/*
 * Turns each event into a callback on one queue, which InputState empties in the input phase.
 * Pointer events go on to the run's Pointer, and edits to the field that has the focus at
 * delivery. SetFocus takes effect at once, and tells both fields and the text device.
 */
#include "engine/ui/input.h"

#include <utility>

#include "engine/run/log.h"
#include "engine/run/run.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer.h"

namespace tg {
namespace {

struct InputState {
  InputState() {
    Run::Current().Every(Phase::Input, [this] { Deliver(); });
    Run::Current().FocusChanged().Connect(WholeRun(), [this](bool focused) {
      // Queued like any event, so that presses which came before the loss of focus are delivered
      // first and then cancelled.
      if (!focused) queue.push_back([this] { pointer.Cancel(); });
    });
  }

  void Deliver() {
    pointer.CheckTargets();
    // The queue is swapped out before the loop. What a callback queues lands in the new one and
    // waits for the next frame, and the loop's vector never changes under it.
    for (const Callback& event : std::exchange(queue, {})) Guarded(event);
  }

  std::vector<Callback> queue;
  Pointer pointer;
  Handle<InputField> focus;
};

InputState& State() { return RunLocal<InputState>(); }

// The focus is looked up on delivery, so a press earlier in the queue decides where the text goes.
// Without a focused field the edit is dropped.
void QueueEdit(std::function<void(InputField&)> edit) {
  State().queue.push_back([edit = std::move(edit)] {
    if (InputField* field = Input::Focus()) edit(*field);
  });
}

}  // namespace

void Input::QueuePointerDown(Vec2 position) {
  State().queue.push_back([position] {
    if (Focus()) {
      const Object* hit = HitTest(position);
      if (!hit || !hit->IsWithin(Focus()->Self())) SetFocus(nullptr);
    }
    State().pointer.Press(position);
  });
}

void Input::QueuePointerMove(Vec2 position) {
  State().queue.push_back([position] { State().pointer.Move(position); });
}

void Input::QueuePointerUp(Vec2 position) {
  State().queue.push_back([position] { State().pointer.Release(position); });
}

void Input::QueueWheel(Vec2 position, float notchesUp) {
  State().queue.push_back([=] { State().pointer.Turn(position, notchesUp); });
}

void Input::QueueText(std::string utf8) {
  QueueEdit([utf8 = std::move(utf8)](InputField& field) { field.Type(utf8); });
}

void Input::QueueComposition(std::string utf8) {
  QueueEdit([utf8 = std::move(utf8)](InputField& field) { field.Compose(utf8); });
}

void Input::QueueKey(EditKey key) {
  QueueEdit([key](InputField& field) { field.Press(key); });
}

Vec2 Input::PointerPosition() { return State().pointer.position; }
Signal<Vec2>& Input::WorldTapped() { return State().pointer.worldTapped; }
InputField* Input::Focus() { return State().focus; }

void Input::SetFocus(InputField* field) {
  InputField* before = Focus();
  if (field == before) return;
  // Set before the two calls below, because both fields ask Input::Focus() to decide whether to
  // show a caret.
  State().focus = field;
  if (before) before->OnFocusChanged();
  if (field) field->OnFocusChanged();
  if (auto* device = Provided<TextDevice>()) {
    // Going straight from one field to another starts text input again without a stop in between.
    field ? device->StartTextInput(ScreenBounds(field->Self())) : device->StopTextInput();
  }
}

}  // namespace tg
