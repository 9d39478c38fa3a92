#pragma once

#include <optional>
#include <vector>

#include "data/reward_data.h"
#include "engine/base/math.h"
#include "engine/routines/completion.h"

namespace tg {

// Hands over what a day or a task pays. Diamonds on their own fly from that point of the interface to their bar;
// anything else opens the reward popup, whose closing is returned.
std::optional<Completion> DeliverRewards(std::vector<RewardData> rewards, Vec3 from);

}  // namespace tg
