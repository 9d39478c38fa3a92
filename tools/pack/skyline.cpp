/*
 * Tracks the filled depth of each grid column and puts a rectangle at the highest free place, the
 * leftmost of equals.
 */
#include "skyline.h"

#include <algorithm>

namespace tg {

std::optional<Texels> Skyline::Place(Texels size) {
  // Rounds up to whole cells: 10 texels take 3 cells, or 12 texels.
  const Texels cells = (size + kGrid - 1) / kGrid;
  std::optional<Texels> best;
  for (int x = 0; x + cells.x <= std::ssize(depths); ++x) {
    // Starting one column further left, at the same depth, is never worse.
    if (x > 0 && depths[x] == depths[x - 1]) continue;
    const int y = *std::max_element(depths.begin() + x, depths.begin() + x + cells.x);
    if (y + cells.y * kGrid <= height && (!best || y < best->y)) best = Texels(x * kGrid, y);
  }
  if (best) std::fill_n(depths.begin() + best->x / kGrid, cells.x, best->y + cells.y * kGrid);
  return best;
}

}  // namespace tg
