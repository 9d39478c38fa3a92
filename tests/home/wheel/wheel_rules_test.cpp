/*
 * Checks the lucky wheel's arithmetic: the draw by weight, the landing angle with the pointer's
 * deflection, the size of a coin prize and which rewards may be offered.
 */
#include "home/wheel/wheel_rules.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(WheelRules, TheFirstSegmentWhoseRunningShareReachesTheValueWins) {
  // The running shares are 0.1, 0.3, 0.6 and 0.9. A value equal to a share still wins that
  // segment, and 0.95, beyond them all, falls back to segment 1.
  const float weights[] = {0.1f, 0.2f, 0.3f, 0.3f};
  const std::pair<float, int> cases[] = {{0, 1}, {0.1f, 1}, {0.11f, 2}, {0.3f, 2}, {0.31f, 3}, {0.89f, 4}, {0.95f, 1}};
  for (const auto& [value, segment] : cases) EXPECT_EQ(DrawSegment(weights, value), segment) << value;
}

TEST(WheelRules, ThePointerRestsWhereTheWheelLandsAndGivesAtThePegs) {
  EXPECT_EQ(LandingAngle(3), -7470);
  for (int segment = 1; segment <= kWheelSegments; ++segment) {
    EXPECT_EQ(PointerDeflection(LandingAngle(segment)), 0);
    // Half a segment from the landing angle is the border between two segments, where the pointer
    // must be pushed aside.
    EXPECT_GT(PointerDeflection(LandingAngle(segment) + kSegmentDegrees / 2), 0);
  }
}

TEST(WheelRules, MoreThanSixBasePricesAreALargeAmount) {
  EXPECT_EQ(CoinTierOf(600, 100), RewardType::少量金币);
  EXPECT_EQ(CoinTierOf(601, 100), RewardType::大量金币);
}

TEST(WheelRules, RefusesRewardsThatAreRandomOrMayComeToNothing) {
  using enum RewardType;
  for (const RewardType type : {无, 金币, 随机金币, 随机道具, 去广告}) EXPECT_FALSE(FitsOnWheel({type, 1}));
  for (const RewardType type : {大量金币, 钻石, 角色, 击退波}) EXPECT_TRUE(FitsOnWheel({type, 1}));
  EXPECT_FALSE(FitsOnWheel({角色, 0}));  // A unit of a random level.
}

}  // namespace
}  // namespace tg
