#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace tg {

// What a scene measured, by name, in the order in which it is printed.
using Figures = std::vector<std::pair<std::string, double>>;

// How long something took, each time that it was done.
class Timings {
 public:
  template <class Work>
  void Measure(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }

  double Median() const { return Percentile(50); }
  double Percentile(int percent) const;
  // median_ms and p99_ms, with which every scene's figures start.
  Figures Summary() const { return {{"median_ms", Median()}, {"p99_ms", Percentile(99)}}; }

 private:
  std::vector<double> milliseconds;
};

// The scenes, one to a file. main.cpp gives each its name.
Figures BenchBattle();
Figures BenchPasses();
Figures BenchSprites();
Figures BenchTalents();

}  // namespace tg
