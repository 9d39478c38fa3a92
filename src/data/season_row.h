#pragma once

#include "data/sheets/passes_season_config.h"

namespace tg {

// A row of the season pass may offer the premium reward only. Its free side then counts as claimed.
inline bool HasFreeReward(const PassesSeasonConfigExcelItem& row) {
  return row.FreeRewardType > 0 && !row.FreeRewardCount.empty();
}

}  // namespace tg
