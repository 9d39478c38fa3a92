#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "report.h"

namespace tg {

// Calls `work` with every index below `count`, on several threads. What it throws goes into the report.
void InParallel(std::size_t count, Report& report, auto work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> threads(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      for (std::size_t i = next++; i < count; i = next++) report.Try([&] { work(i); });
    });
  }
}

}  // namespace tg
