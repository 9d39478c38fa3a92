/*
 * Pins the pure arithmetic of the shop and of offline income at its limits: rounding, caps and
 * fallbacks.
 */
#include "home/board/economy.h"

#include <gtest/gtest.h>

#include <climits>

namespace tg {
namespace {

TEST(Economy, PricesGrowWithEachPurchaseAndRoundDown) {
  // Two purchases give 1000 * 1.25 * 1.25 = 1562.5 and 10 * 1.5 * 1.5 = 22.5, both cut.
  const int coins[] = {1000, 1250, 1562}, diamonds[] = {10, 15, 22};
  for (int bought = 0; bought < 3; ++bought) {
    EXPECT_EQ(CoinPrice(1000, 0.25f, bought), coins[bought]);
    EXPECT_EQ(DiamondPrice(10, 0.5f, bought), diamonds[bought]);
  }
}

TEST(Economy, PricesStopGrowingInsteadOfWrapping) {
  // The coin multiplier tops out at INT_MAX / 100,000, about 21,474.8, while a diamond price is
  // itself held at INT_MAX.
  EXPECT_EQ(CoinPrice(BigInt::Pow(10, 30), 0.25f, 5000), BigInt::Pow(10, 25) * INT_MAX);
  EXPECT_EQ(DiamondPrice(10, 0.5f, 5000), INT_MAX);
}

TEST(Economy, RecommendsTheBestAffordableLevelOrElseTheTopOne) {
  const struct {
    int mergeLevel, bestAffordable, expected;
  } cases[] = {{1, 0, 1}, {5, 9, 1}, {6, 9, 2}, {10, 9, 6}, {10, 3, 3}, {10, 2, 2}, {10, 1, 6}};
  for (const auto& c : cases) {
    EXPECT_EQ(RecommendedLevel(c.mergeLevel, [&](int level) { return level <= c.bestAffordable; }), c.expected)
        << c.mergeLevel << ", " << c.bestAffordable;
  }
}

TEST(Economy, AnAbsencePaysFromTenMinutesUpToAnHour) {
  // Cut to 32 bits, 1LL << 40 would be 0, so the last case also guards the width.
  const std::pair<std::int64_t, int> cases[] = {{-90000, 0}, {599, 0}, {600, 600}, {3599, 3599}, {1LL << 40, 3600}};
  for (const auto& [away, paid] : cases) EXPECT_EQ(PaidOfflineSeconds(away), paid) << away;
}

}  // namespace
}  // namespace tg
