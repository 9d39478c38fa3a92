#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace tg {

inline constexpr double kFrameMs = 1000.0 / 60;

// What a scene measured, by name, in the order in which it is printed.
using Figures = std::vector<std::pair<std::string, double>>;

Figures operator+(Figures figures, const Figures& more);

// How long a scene runs. A brief run only shows that it still works; its figures mean nothing.
struct Extent {
  bool brief = false;

  int Of(int full, int whenBrief) const { return brief ? whenBrief : full; }
};

template <class Work>
double MillisecondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// How long something took, each time that it was done.
class Timings {
 public:
  template <class Work>
  void Measure(Work&& work) {
    Add(MillisecondsOf(work));
  }
  void Add(double taken) { milliseconds.push_back(taken); }

  double Median() const { return Percentile(50); }
  double Worst() const { return Percentile(100); }
  double Percentile(int percent) const;
  double Total() const;
  int Count() const { return static_cast<int>(milliseconds.size()); }
  // median_ms and p99_ms, with which every scene's figures start.
  Figures Summary() const { return {{"median_ms", Median()}, {"p99_ms", Percentile(99)}}; }

 private:
  std::vector<double> milliseconds;
};

// The processor time that this thread has had. Unlike the clock, it stands while other programs have their turn.
double ThreadMilliseconds();

// A size that the kernel keeps for a process, such as VmRSS (resident now) or VmHWM (the most so far).
double Megabytes(const std::string& field, const std::string& process = "self");

// The scenes. main.cpp gives each its name.
Figures BenchBattle(Extent extent);
Figures BenchDoubledBattle(Extent extent);
Figures BenchFight(Extent extent);
Figures BenchHeadless(Extent extent);
Figures BenchHome(Extent extent);
Figures BenchMemory(Extent extent);
Figures BenchMinimised(Extent extent);
Figures BenchPanels(Extent extent);
Figures BenchSprites(Extent extent);
Figures BenchStart(Extent extent);

}  // namespace tg
