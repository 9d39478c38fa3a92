#pragma once

#include "engine/run/signal.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"

namespace tg {

// A switch that shows its checkmark while it is on. Of the toggles that name one object as their `group`, and lie below
// it, only one is on, and a tap does not switch that one off.
class Toggle final : public PointerHandler {
 public:
  void Bind(Binder& bind) override;

  void SetOn(bool value);

  Signal<bool> onValueChanged;

 private:
  void OnCreate() override { checkmark->SetActive(isOn); }
  void OnPointerClick(const PointerEvent&) override { SetOn(group || !isOn); }

  Handle<Object> checkmark, group;
  bool isOn = false;
};

}  // namespace tg
