/*
 * Checks the season pass's progress line, its countdown text and its screening of configured
 * rewards, all as plain functions without a scene.
 */
#include "home/passes/pass_rules.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(PassRules, TheSeasonLineRunsThroughTheRowsWithThePoints) {
  std::vector<PassesSeasonConfigExcelItem> rows;
  // Each level takes 100 points, so the levels are reached at 100, 200 and 300.
  for (int level = 1; level <= 3; ++level) rows.push_back({{}, level, 5, "1", 5, "1", 100});
  const struct {
    int points, reached;
    LineFills fills[3];
  } cases[] = {
      {0, 0, {}},
      {40, 0, {{0.4f, 0}}},
      {240, 2, {{1, 1}, {1, 0.8f}, {0, 0}}},
      {250, 2, {{1, 1}, {1, 1}, {0, 0}}},
      {280, 2, {{1, 1}, {1, 1}, {0.6f, 0}}},
      {300, 3, {{1, 1}, {1, 1}, {1, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    const SeasonProgress progress = ProgressOfSeason(rows, c.points);
    EXPECT_EQ(progress.reached, c.reached);
    EXPECT_EQ(progress.complete, c.reached == 3);
    for (int level = 1; level <= 3; ++level) {
      EXPECT_NEAR(SeasonLineFills(level, progress).first, c.fills[level - 1].first, 1e-5) << level;
      EXPECT_NEAR(SeasonLineFills(level, progress).second, c.fills[level - 1].second, 1e-5) << level;
    }
  }
}

TEST(PassRules, TheRemainingTimeIsCutToMinutesAndStopsAtZero) {
  EXPECT_EQ(RemainingTimeText(3 * 86400 + 4 * 3600 + 5 * 60 + 59), "03d 04h 05m");
  EXPECT_EQ(RemainingTimeText(-90), "00d 00h 00m");
}

TEST(PassRules, RefusesRewardsThatARowCouldNotShowOrPay) {
  // Coins may exceed 64 bits but must be plain digits, whereas diamonds have to fit an int.
  EXPECT_FALSE(FindRewardFault({RewardType::金币, "123456789012345678901234"}));
  EXPECT_TRUE(FindRewardFault({RewardType::金币, "1.2k"}));
  EXPECT_TRUE(FindRewardFault({RewardType::钻石, "99999999999"}));
  EXPECT_TRUE(FindRewardFault({RewardType::角色, "0"}));
  EXPECT_TRUE(FindRewardFault({RewardType::随机道具, "1"}));
}

}  // namespace
}  // namespace tg
