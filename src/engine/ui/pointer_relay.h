#pragma once

#include "engine/run/signal.h"
#include "engine/ui/pointer_handler.h"

namespace tg {

// Turns pointer events into signals, for components that are not handlers themselves. It takes only the gestures that
// someone listens to.
class PointerRelay final : public PointerHandler {
 public:
  bool Takes(Gesture gesture) const override {
    if (gesture == Gesture::Press) return !(onDown.Empty() && onUp.Empty() && onClick.Empty());
    if (gesture == Gesture::Drag) return !(onBeginDrag.Empty() && onDrag.Empty() && onEndDrag.Empty());
    return gesture == Gesture::Drop && !onDrop.Empty();
  }

  Signal<const PointerEvent&> onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onDrop;

 private:
  void OnPointerDown(const PointerEvent& event) override { onDown.Emit(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp.Emit(event); }
  void OnPointerClick(const PointerEvent& event) override { onClick.Emit(event); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Emit(event); }
  void OnDrag(const PointerEvent& event) override { onDrag.Emit(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag.Emit(event); }
  void OnDrop(const PointerEvent& event) override { onDrop.Emit(event); }
};

}  // namespace tg
