/*
 * Changes the state first, then switches off the group's other toggles, whose listeners therefore
 * hear before its own. Switching off never searches the group, so this cannot recurse further.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/binder.h"

namespace tg {

void Toggle::Bind(Binder& bind) {
  bind.Field("checkmark", checkmark);
  bind.Optional("group", group);
  bind.Field("isOn", isOn);
}

void Toggle::SetOn(bool value) {
  if (isOn == value) return;
  isOn = value;
  checkmark->SetActive(isOn);
  if (isOn && group) {
    for (Toggle* other : group->GetAllInChildren<Toggle>(Search::All)) {
      if (other != this && other->group.Get() == group.Get()) other->SetOn(false);
    }
  }
  onValueChanged.Emit(isOn);
}

}  // namespace tg
