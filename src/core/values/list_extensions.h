#pragma once

#include <vector>

#include "engine/run/random.h"

namespace tg {

// What the standard library lacks for lists, on the run's own randomness.
class ListExtensions {
 public:
  // Moves the elements into a new list in random order, and leaves the given one empty.
  template <class T>
  static std::vector<T> ShuffleList(std::vector<T>& list) {
    RandomStream random(Random().Bits());
    std::vector<T> shuffled;
    while (!list.empty()) {
      const auto drawn = list.begin() + random.Below(static_cast<int>(list.size()));
      shuffled.push_back(std::move(*drawn));
      list.erase(drawn);
    }
    return shuffled;
  }
};

}  // namespace tg
