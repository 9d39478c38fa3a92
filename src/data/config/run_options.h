#pragma once

#include "core/values/time_utils.h"
#include "data/enums.h"

namespace tg {

// The settings that this layer follows. The app fills RunLocal<RunOptions>() before the start-up step.
struct RunOptions {
  static constexpr auto kBuiltInSeasonStart = std::chrono::year(2024) / 2 / 27;

  RunMode runMode = RunMode::Release;
  bool haveAd = true;
  DateTime seasonStart = std::chrono::local_days(kBuiltInSeasonStart);
};

}  // namespace tg
