/*
 * Works from one number, the offset, which is read back from where the content stands instead of
 * being stored. The pointer hooks change it during a frame; OnFrameEnd then measures the speed of
 * a drag, coasts or clamps, and reports a change. `dragging` and `coasting` decide what moves the
 * content: the finger, the dying velocity or, with neither set, just the clamp.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/run/time.h"
#include "engine/scene/binder.h"

namespace tg {
namespace {

// Rates at which something dies away, per second.
constexpr float kFriction = 2.5f, kEndFriction = 30, kSpring = 14, kVelocityMemory = 20;
constexpr float kRestSpeed = 8;
constexpr float kWheelStep = 160;

float Remainder(float rate, float seconds) { return std::exp(-rate * seconds); }

// How far an end gives when it is pulled: less and less, and never by more than half the window.
float Stretch(float pull, float window) { return pull * window / (2 * (std::abs(pull) + window)); }

}  // namespace

void ScrollView::Bind(Binder& bind) {
  bind.Field("content", content);
  bind.Field("horizontal", horizontal);
}

float ScrollView::WindowLength() const { return content->Parent()->Size()[Axis()]; }
float ScrollView::Range() const { return std::max(content->Size()[Axis()] - WindowLength(), 0.0f); }
float ScrollView::Clamped(float offset) const { return std::clamp(offset, 0.0f, Range()); }

// Content shorter than the window counts as being as long as the window, so its offset is 0 when
// its pivot lies at the same fraction of the window.
float ScrollView::Offset() const {
  const float length = WindowLength() + Range();
  const float contentMin = content->LocalPosition()[Axis()] - content->Pivot()[Axis()] * length;
  return content->Parent()->Bounds().min[Axis()] - contentMin;
}

void ScrollView::SetOffset(float offset) {
  const float change = offset - Offset();
  if (std::abs(change) < 0.01f) return;
  Vec2 position = content->AnchoredPosition();
  position[Axis()] -= change;
  content->SetAnchoredPosition(position);
}

float ScrollView::NormalizedPosition() const { return Range() > 0 ? Offset() / Range() : 0; }

void ScrollView::SetNormalizedPosition(float position) {
  Stop();
  SetOffset(Clamped(position * Range()));
}

void ScrollView::Stop() {
  velocity = 0;
  coasting = false;
}

// `coasting` stays set, so a press halts a glide but a stretched end still springs back.
void ScrollView::OnPointerDown(const PointerEvent&) { velocity = 0; }

void ScrollView::OnBeginDrag(const PointerEvent&) {
  Stop();
  dragging = true;
  dragOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  dragOffset -= content->Parent()->World().Inverse().Direction(event.delta)[Axis()];
  // With a window of 400 and `dragOffset` at -100, `within` is 0 and the stretch is -100 * 400 /
  // (2 * 500), so the content stops at -40.
  const float within = Clamped(dragOffset);
  SetOffset(within + Stretch(dragOffset - within, WindowLength()));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging = false;
  coasting = true;
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (dragging) return;  // The next move would snap the content back under the pointer.
  Stop();
  SetOffset(Clamped(Offset() + event.delta.y * (horizontal ? -kWheelStep : kWheelStep)));
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset() + velocity * seconds;
  const float within = Clamped(offset);
  const float beyond = (offset - within) * Remainder(kSpring, seconds);
  velocity *= Remainder(beyond == 0 ? kFriction : kEndFriction, seconds);
  SetOffset(within + beyond);
  if (std::abs(velocity) < kRestSpeed && std::abs(beyond) < 0.5f) Stop();
}

void ScrollView::OnFrameEnd() {
  const float seconds = Time::RealDelta();
  if (dragging && seconds > 0) {
    // The old speed keeps a weight of exp(-20 * seconds), about 37% after 0.05 s, so the smoothing
    // does not hang on the frame rate. This must run before `lastOffset` is updated below.
    velocity = Lerp((Offset() - lastOffset) / seconds, velocity, Remainder(kVelocityMemory, seconds));
  }
  if (coasting) Coast(seconds);
  if (!dragging && !coasting) SetOffset(Clamped(Offset()));

  // A new range counts as well, since the normalised position is divided by it.
  if (Offset() == lastOffset && Range() == lastRange) return;
  lastOffset = Offset();
  lastRange = Range();
  onValueChanged.Emit(NormalizedPosition());
}

}  // namespace tg
