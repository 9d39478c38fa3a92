/*
 * Feeds the draws fixed numbers from 0 to 1 instead of random ones, so that their chances can be
 * checked exactly.
 */
#include "home/rewards/reward_draws.h"

#include <gtest/gtest.h>

#include <map>

namespace tg {
namespace {

TEST(RewardDraws, UnitLevelsComeWithTheirChances) {
  using Percents = std::map<int, int>;
  const std::pair<int, Percents> cases[] = {{3, {{1, 100}}},
                                            {4, {{1, 60}, {2, 40}}},
                                            {5, {{1, 50}, {2, 30}, {3, 20}}},
                                            {6, {{1, 40}, {2, 30}, {3, 20}, {4, 10}}}};
  for (const auto& [mergeLevel, expected] : cases) {
    Percents drawn;
    // The middle of each hundredth is drawn once, so the tallies are percentages and no value
    // falls on a boundary, where float rounding could tip it.
    for (int i = 0; i < 100; ++i) ++drawn[DrawUnitLevel(mergeLevel, (i + 0.5f) / 100)];
    EXPECT_EQ(drawn, expected) << mergeLevel;
  }
}

TEST(RewardDraws, EveryValueWinsAProp) {
  // Both ends of the range count, and a quarter's upper bound belongs to it: 0.25 still wins the
  // first prop, 0.26 the second.
  const std::pair<float, RewardType> cases[] = {{0, RewardType::炸弹},
                                                {0.25f, RewardType::炸弹},
                                                {0.26f, RewardType::医疗包},
                                                {0.75f, RewardType::能量电池},
                                                {1, RewardType::击退波}};
  for (const auto& [random, prop] : cases) EXPECT_EQ(DrawProp(random), prop) << random;
}

}  // namespace
}  // namespace tg
