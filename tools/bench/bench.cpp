#include "bench.h"

#include <algorithm>

namespace tg {

double Timings::Percentile(int percent) const {
  std::vector<double> sorted = milliseconds;
  std::ranges::sort(sorted);
  return sorted.at((sorted.size() - 1) * percent / 100);
}

}  // namespace tg
