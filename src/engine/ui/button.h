#pragma once

#include "engine/run/signal.h"
#include "engine/ui/pointer_handler.h"

namespace tg {

// Reports clicks, and looks no different for them. The game's own buttons are ButtonBase.
class Button : public PointerHandler {
 public:
  void Bind(Binder& bind) override;
  void OnPointerClick(const PointerEvent& event) override;

  Signal<> onClick;
  bool interactable = true;
};

}  // namespace tg
