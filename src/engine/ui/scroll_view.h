#pragma once

#include "engine/run/signal.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"

namespace tg {

// Moves its content within the content's parent, along one axis and on real time: by drag, inertia and wheel, with
// elastic ends. Code may move the content too; it is brought within its ends after the frame's layout. Content that is
// shorter than the window rests where its pivot says. Clipping is the job of a ClipRect.
class ScrollView : public PointerHandler {
 public:
  void Bind(Binder& bind) override;
  bool Takes(Gesture gesture) const override { return gesture != Gesture::Drop; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  // 0 with the bottom or left end of the content in view, 1 with the top or right end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);  // Also stops any movement.

  Handle<Object> content;
  bool horizontal = false;
  Signal<float> onValueChanged;  // With the normalised position, at the end of a frame that changed it.

 private:
  void OnFrameEnd() override;
  void Coast(float seconds);
  void Stop();

  int Axis() const { return horizontal ? 0 : 1; }
  float WindowLength() const;
  float Range() const;
  // How far the window is from the content's bottom or left end: from 0 to Range, unless an end is stretched.
  float Offset() const;
  void SetOffset(float offset);
  float Clamped(float offset) const;

  bool dragging = false, coasting = false;
  float dragOffset = 0;  // Where the finger would have the offset if the ends did not resist.
  float velocity = 0, lastOffset = 0, lastRange = 0;
};

}  // namespace tg
