/*
 * Passes a click on as onClick, unless interactable is off when the click arrives.
 */
#include "engine/ui/button.h"

#include "engine/scene/binder.h"

namespace tg {

void Button::Bind(Binder& bind) {
  bind.Event("onClick", onClick);
  bind.Field("interactable", interactable);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick.Emit();
}

}  // namespace tg
