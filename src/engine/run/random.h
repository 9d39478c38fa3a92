#pragma once

#include <cstdint>

namespace tg {

// A small generator that gives the same numbers for a seed on every machine.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : state(seed) {}

  std::uint64_t Bits();
  float Value();  // From 0 up to but not including 1.
  float Range(float min, float max);
  int Below(int count);  // From 0 to count - 1; 0 when there is nothing to choose from.

 private:
  std::uint64_t state;
};

// The run's generator for everything that decides the game.
RandomStream& Random();
// A second one for what is only seen or heard, so that a new sparkle does not change a battle.
RandomStream& CosmeticRandom();

}  // namespace tg
