/*
 * Sends a lone diamond reward flying and shows anything else in the popup; nullopt tells the
 * caller that there is no closing to wait for.
 */
#include "home/checkin/delivery.h"

#include "battle/effects/effect_factory.h"
#include "home/rewards/reward_offers.h"

namespace tg {

std::optional<Completion> DeliverRewards(std::vector<RewardData> rewards, Vec3 from) {
  if (rewards.size() != 1 || rewards[0].type != RewardType::钻石) return ShowRewards(std::move(rewards));
  constexpr int kDiamondsInFlight = 10;
  for (int i = 0; i < kDiamondsInFlight; ++i) {
    // The first carries the whole count and the others 0, so the sum is the reward.
    EffectFactory::SpawnUIFlyItem(RewardType::钻石, FlyItemType::多个, i == 0 ? rewards[0].count : 0, from);
  }
  return std::nullopt;
}

}  // namespace tg
