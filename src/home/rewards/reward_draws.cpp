/*
 * Turns a random value into a unit level or a prop through fixed cut-offs.
 */
#include "home/rewards/reward_draws.h"

#include <algorithm>
#include <cmath>

namespace tg {

int DrawUnitLevel(int mergeLevel, float random) {
  if (mergeLevel <= 3) return 1;
  if (mergeLevel == 4) return random < 0.6f ? 1 : 2;
  if (mergeLevel == 5) return random < 0.5f ? 1 : random < 0.8f ? 2 : 3;
  // For level 10, a random of 0.65 takes off 4 and gives 6.
  return mergeLevel - (random < 0.4f ? 5 : random < 0.7f ? 4 : random < 0.9f ? 3 : 2);
}

RewardType DrawProp(float random) {
  constexpr RewardType kProps[] = {RewardType::炸弹, RewardType::医疗包, RewardType::能量电池, RewardType::击退波};
  // At 0 the index would be -1, so it is clamped.
  return kProps[std::clamp(static_cast<int>(std::ceil(4 * random)) - 1, 0, 3)];
}

}  // namespace tg
