/*
 * Works out claim rules, line fills and countdown text for the rows and the panel, from its
 * arguments and from what LocalData has saved. It changes no saved state, so callers can ask again
 * at each redraw.
 */
#include "home/passes/pass_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/local_data.h"
#include "engine/base/parsing.h"

namespace tg {

// An empty result means the reward is sound. A count that cannot be parsed becomes 0 and so fails
// like a zero or negative one.
std::optional<std::string> FindRewardFault(const PassReward& reward) {
  if (reward.type == RewardType::金币) {
    if (BigInt::Parse(reward.count).value_or(0) > 0) return std::nullopt;
  } else if (reward.type >= RewardType::钻石 && reward.type <= RewardType::击退波) {
    if (ParseNumber<int>(reward.count).value_or(0) > 0) return std::nullopt;
  } else {
    return "a pass pays coins, diamonds, a unit or a named prop";
  }
  return fmt::format("'{}' is not an amount", reward.count);
}

bool CanClaimGrowReward(int level, bool isPurchase) {
  if (LocalData::MergeLevel() < level || LocalData::IsGetGrowReward(level, isPurchase)) return false;
  if (level == 1) return true;
  // For level 4 the purchase side needs the saved line at 3 or beyond, the free side the free
  // claim of level 3.
  return isPurchase ? LocalData::HasGotPassesGrowRewardLevel() + 1 >= level
                    : LocalData::IsGetGrowReward(level - 1, false);
}

bool SeasonAwaitsClaim() { return !LocalData::IsSeasonPassesShouldHide() && LocalData::HaveAnySeasonRewardCanGet(); }

LineFills SeasonLineFills(int level, const SeasonProgress& progress) {
  const float share = progress.Share();
  if (level < progress.reached) return {1, 1};
  // With level 3 reached and a share of 0.25, row 3 gets {1, 0.5} and row 4 stays empty. At 0.75
  // row 3 is full and row 4 has 0.5 in its first segment.
  if (level == progress.reached) return {1, std::min(2 * share, 1.0f)};
  if (level > progress.reached + 1) return {};
  if (share > 0.5f) return {(share - 0.5f) * 2, 0};
  return {level == 1 ? share : 0, 0};
}

std::string RemainingTimeText(std::int64_t seconds) {
  // Part minutes are dropped and a time already past counts as zero: 90061 seconds give 1501
  // minutes, "01d 01h 01m".
  const std::int64_t minutes = std::max<std::int64_t>(seconds, 0) / 60;
  return fmt::format("{:02}d {:02}h {:02}m", minutes / (24 * 60), minutes / 60 % 24, minutes % 60);
}

}  // namespace tg
