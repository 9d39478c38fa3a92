#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/reward_data.h"
#include "data/season_row.h"

// The rules of the two passes that need no scene. What has been reached and claimed is kept by LocalData.
namespace tg {

// One reward as a pass's table has it. A unit's count is its level.
struct PassReward {
  RewardType type = RewardType::无;
  std::string count;
};

template <class Row>
PassReward RewardOf(const Row& row, bool isPurchase) {
  return isPurchase ? PassReward{RewardType(row.PurchaseRewardType), row.PurchaseRewardCount}
                    : PassReward{RewardType(row.FreeRewardType), row.FreeRewardCount};
}

// Why a row cannot show or pay that reward, for the content build.
std::optional<std::string> FindRewardFault(const PassReward& reward);

// The grow pass is claimed in order: the free reward of one level opens both rewards of the next.
bool CanClaimGrowReward(int level, bool isPurchase);

// Whether the season has something to claim that the player can still get at.
bool SeasonAwaitsClaim();

// The way between two levels is the second segment of one row and the first of the next.
struct LineFills {
  float first = 0, second = 0;
};
LineFills SeasonLineFills(int level, const SeasonProgress& progress);

// "05d 03h 07m"
std::string RemainingTimeText(std::int64_t seconds);

}  // namespace tg
