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

// The processor time that this thread has had.
double ThreadMilliseconds();

// How long something took, each time that it was done.
class Timings {
 public:
  template <class Work>
  void Measure(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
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

// Times by the clock, and beside them the processor time of this thread, which a busy machine hardly changes. In
// software the pixels are filled by other threads, so only the clock counts them.
struct BothTimings {
  template <class Work>
  void Measure(Work&& work) {
    const double before = ThreadMilliseconds();
    clock.Measure(work);
    processor.Add(ThreadMilliseconds() - before);
  }
  Figures Summary() const {
    return clock.Summary() + Figures{{"cpu_median_ms", processor.Median()}, {"cpu_p99_ms", processor.Percentile(99)}};
  }

  Timings clock, processor;
};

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
Figures BenchPasses(Extent extent);
Figures BenchSavedValues(Extent extent);
Figures BenchSprites(Extent extent);
Figures BenchStart(Extent extent);
Figures BenchTalents(Extent extent);

}  // namespace tg
