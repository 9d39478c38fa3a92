#pragma once

#include "engine/base/named_enum.h"

namespace tg {

TG_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
        InQuart, OutQuart, InExpo, OutExpo, InBack, OutBack, OutElastic, OutBounce);

// How far along the way a value is when the share `t` of the time has passed: 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace tg
