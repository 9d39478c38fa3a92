/*
 * Spends the points row by row until a row needs more than is left.
 */
#include "data/season_row.h"

#include <algorithm>

namespace tg {

SeasonProgress ProgressOfSeason(const std::vector<PassesSeasonConfigExcelItem>& rows, int points) {
  int reached = 0;
  points = std::max(points, 0);
  for (const PassesSeasonConfigExcelItem& row : rows) {
    // Points are not negative here, so the returned need is above 0 and Share can divide by it.
    // With needs of 10 and 20, 25 points reach the first row with 15 of 20.
    if (points < row.NeedActivation) return {.reached = reached, .points = points, .need = row.NeedActivation};
    points -= row.NeedActivation;
    reached = row.id;
  }
  return {.reached = reached, .complete = true};
}

}  // namespace tg
