/*
 * Splits a crate between units, props and coins by the number of empty slots, so that the total
 * stays the same however little room there is.
 */
#include "home/air_drops/crate_contents.h"

#include <algorithm>

namespace tg {

CrateContents CrateContents::Big(int emptySlots) {
  const int units = std::min(emptySlots, 6);
  return {units, 2, 6 - units};
}

CrateContents CrateContents::Small(int emptySlots) {
  // With one empty slot this gives 1 unit, min(3, 2) = 2 props and 1 coin reward.
  const int units = std::min(emptySlots, 4), props = std::min(4 - units, 2);
  return {units, props, 4 - units - props};
}

std::vector<RewardData> CrateContents::Rewards() const {
  std::vector rewards(roleCount, RewardData(RewardType::角色, 0));
  rewards.insert(rewards.end(), propCount, RewardData(RewardType::随机道具, 1));
  rewards.insert(rewards.end(), coinCount, RewardData(RewardType::随机金币, 1));
  return rewards;
}

}  // namespace tg
