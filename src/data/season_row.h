#pragma once

#include <vector>

#include "data/sheets/passes_season_config.h"

namespace tg {

// A row of the season pass may offer the premium reward only. Its free side then counts as claimed.
inline bool HasFreeReward(const PassesSeasonConfigExcelItem& row) {
  return row.FreeRewardType > 0 && !row.FreeRewardCount.empty();
}

// How far a number of season points goes, each row needing its own on top of those before it.
struct SeasonProgress {
  int reached = 0;
  int points = 0, need = 0;  // On the way to the next level. Both are 0 at the last.
  bool complete = false;

  float Share() const { return complete ? 1 : static_cast<float>(points) / static_cast<float>(need); }
};
SeasonProgress ProgressOfSeason(const std::vector<PassesSeasonConfigExcelItem>& rows, int points);

}  // namespace tg
