#pragma once

#include <cstdint>
#include <functional>

#include "core/values/big_int.h"

namespace tg {

// The board's arithmetic, free of the scene and the save.

// Prices grow by the share `growth` with each unit of the level that was bought. The factor is worked out in single
// precision, and stops growing where an int does.
BigInt CoinPrice(const BigInt& basePrice, float growth, int bought);
int DiamondPrice(int basePrice, float growth, int bought);

// The highest level that the buy button offers to a player whose best unit has that level.
int TopBuyLevel(int mergeLevel);
// The best affordable one of that level and the four below it, or the top one when none is.
int RecommendedLevel(int mergeLevel, const std::function<bool(int level)>& affordable);

// The seconds of income that an absence is worth: none for a short one or a clock set back, and at most an hour.
int PaidOfflineSeconds(std::int64_t secondsAway);

}  // namespace tg
