/*
 * Works out prices, the level to recommend and offline income from plain numbers. Both prices
 * share one growth formula, and both level functions share one ceiling.
 */
#include "home/board/economy.h"

#include <algorithm>
#include <cmath>

#include "core/values/saturate.h"

namespace tg {
namespace {

int Grown(int base, float growth, int bought) {
  return SaturateReal(std::pow(1 + growth, static_cast<float>(bought)) * static_cast<float>(base));
}

}  // namespace

BigInt CoinPrice(const BigInt& basePrice, float growth, int bought) {
  // The factor becomes an int before it meets the big price: growth 0.5 after two purchases gives
  // 225000, so 2.25 times the base.
  constexpr int kOne = 100000;
  return basePrice * Grown(kOne, growth, bought) / kOne;
}

int DiamondPrice(int basePrice, float growth, int bought) { return Grown(basePrice, growth, bought); }

int TopBuyLevel(int mergeLevel) { return std::max(mergeLevel - 4, 1); }

int RecommendedLevel(int mergeLevel, const std::function<bool(int level)>& affordable) {
  // At merge level 10 the search runs from 6 down to 2; at 5 or below it tries level 1 alone.
  const int top = TopBuyLevel(mergeLevel), bottom = std::max(mergeLevel - 8, 1);
  for (int level = top; level >= bottom; --level) {
    if (affordable(level)) return level;
  }
  return top;
}

int PaidOfflineSeconds(std::int64_t secondsAway) {
  constexpr std::int64_t kShortest = 600, kLongest = 3600;
  return secondsAway < kShortest ? 0 : static_cast<int>(std::min(secondsAway, kLongest));
}

}  // namespace tg
