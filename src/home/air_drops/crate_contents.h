#pragma once

#include <vector>

#include "data/reward_data.h"

namespace tg {

// How many of each kind of reward a crate holds. Where the board lacks the room for units, the others make up for them.
struct CrateContents {
  static CrateContents Big(int emptySlots);    // Eight rewards.
  static CrateContents Small(int emptySlots);  // Four.

  // Still to be formatted: units, then props, then coins.
  std::vector<RewardData> Rewards() const;
  bool operator==(const CrateContents&) const = default;

  int roleCount = 0, propCount = 0, coinCount = 0;
};

}  // namespace tg
