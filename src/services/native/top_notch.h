#pragma once

#include "engine/scene/object.h"
#include "services/native/device_utils.h"

namespace tg {

// Moves a control at the top of the screen down by the height of the notch, if there is one.
inline void MoveBelowNotch(Object& control) {
  control.SetAnchoredPosition(control.AnchoredPosition() - Vec2(0, DeviceUtils::GetTopBangsHeight()));
}

}  // namespace tg
