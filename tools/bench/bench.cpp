/*
 * Does the arithmetic on timings and reads a process's times and sizes from the system.
 */
#include "bench.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <numeric>

namespace tg {

Figures operator+(Figures figures, const Figures& more) {
  figures.insert(figures.end(), more.begin(), more.end());
  return figures;
}

double Timings::Percentile(int percent) const {
  std::vector<double> sorted = milliseconds;
  std::ranges::sort(sorted);
  // Rounds down to a measured value: of 4 timings, the median is index 3 * 50 / 100 = 1. With no
  // timings, at() throws.
  return sorted.at((sorted.size() - 1) * percent / 100);
}

double Timings::Total() const { return std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0); }

double ThreadMilliseconds() {
  timespec time;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double Megabytes(const std::string& field, const std::string& process) {
  std::ifstream status("/proc/" + process + "/status");
  for (std::string line; std::getline(status, line);) {
    // The colon stops a field from matching a longer name. The kernel counts in kB.
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  throw std::runtime_error("process " + process + " has no " + field);
}

}  // namespace tg
