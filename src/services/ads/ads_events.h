#pragma once

#include "engine/base/named_enum.h"

namespace tg {

TG_ENUM(AdsEvent,
        广告次数变化  // One of the saved ad counters was written.
);

// InitSuccess carries the SDKInitSuccessType of whatever has become ready.
TG_ENUM(SDKInitType, InitSuccess);
TG_ENUM(SDKInitSuccessType, AfInitSuccess, RewardInitSuccess = 2, InsertInitSuccess, BannerInitSuccess);

}  // namespace tg
