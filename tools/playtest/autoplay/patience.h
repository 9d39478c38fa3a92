#pragma once

#include <algorithm>

namespace tg {

// How many videos the player will sit through: one for every ten minutes of play, of which two can be saved up.
class Patience {
 public:
  explicit Patience(bool watchesVideos) : watches(watchesVideos) {}

  bool WatchesVideos() const { return watches; }
  bool HasOne(double now) const { return watches && Saved(now) >= 1; }
  // Another would still be left for a revive.
  bool HasOneToSpare(double now) const { return watches && Saved(now) >= kMostSaved; }
  void Spend(double now) {
    emptyAt = now - (Saved(now) - 1) * kSecondsEach;
    ++spent;
  }
  int Spent() const { return spent; }

 private:
  static constexpr double kSecondsEach = 600, kMostSaved = 2;

  double Saved(double now) const { return std::min((now - emptyAt) / kSecondsEach, kMostSaved); }

  bool watches;
  double emptyAt = -kSecondsEach;
  int spent = 0;
};

}  // namespace tg
