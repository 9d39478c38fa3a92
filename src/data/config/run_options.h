#pragma once

#include "core/values/time_utils.h"
#include "data/enums.h"

namespace tg {

// The settings that this layer follows. The app fills RunLocal<RunOptions>() before the start-up step.
struct RunOptions {
  RunMode runMode = RunMode::Release;
  bool haveAd = true;
  DateTime seasonStart = TimeUtils::Date(2024, 2, 27);
};

}  // namespace tg
