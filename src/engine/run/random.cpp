/*
 * Gives each run a game stream and a cosmetic stream, both grown from the setup's seed when either
 * is first asked for.
 */
#include "engine/run/random.h"

#include "engine/run/run.h"

namespace tg {
namespace {

struct Streams {
  RandomStream game{Run::Current().Setup().seed};
  // Members are built in declaration order, so game must stay first: its first number is the seed
  // here.
  RandomStream cosmetic{game.Bits()};
};

}  // namespace

// SplitMix64.
std::uint64_t RandomStream::Bits() {
  std::uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

// The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and cannot
// round up to 1.
float RandomStream::Value() { return static_cast<float>(Bits() >> 40) / (1 << 24); }

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomStream::Below(int count) { return count > 0 ? static_cast<int>(Bits() % static_cast<unsigned>(count)) : 0; }

RandomStream& Random() { return RunLocal<Streams>().game; }

RandomStream& CosmeticRandom() { return RunLocal<Streams>().cosmetic; }

}  // namespace tg
