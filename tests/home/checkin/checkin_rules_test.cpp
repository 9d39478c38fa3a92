/*
 * Checks the sign-in calendar and the task payouts, mostly through the saved day count and date
 * that BeginSignDay works from. The reward rules are fed hand-made table rows.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/values/time_utils.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "home/checkin/sign_rules.h"
#include "home/checkin/task_rules.h"
#include "support/run_test.h"

namespace tg {
namespace {

using CheckinRules = RunTest;

TEST_F(CheckinRules, TheWeekShownHoldsTodayAndOnlyAFinishedCycleStartsOver) {
  const struct {
    int days;
    bool signedToday;
    int today, startDay, savedDays;
  } cases[] = {{0, false, 1, 1, 0},     {6, false, 7, 1, 6},    {7, true, 7, 1, 7},   {7, false, 8, 8, 7},
               {27, false, 28, 22, 27}, {28, true, 28, 22, 28}, {28, false, 1, 1, 0}, {99, false, 1, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.days << " days, signed: " << c.signedToday);
    LocalData::SetLastSignDays(c.days);
    LocalData::SetLastSignDate(c.signedToday ? TimeUtils::GetDateToday() : "2001-1-1");
    const SignProgress progress = BeginSignDay();
    EXPECT_EQ(progress.Today(), c.today);
    EXPECT_EQ(progress.StartDay(), c.startDay);
    EXPECT_EQ(progress.IsReceived(c.today), c.signedToday);
    EXPECT_EQ(LocalData::LastSignDays(), c.savedDays);
  }
}

TEST_F(CheckinRules, APairWithoutATypeOrACountIsNoReward) {
  // Pair 1 lacks a count and pair 3 a type, so the second and fourth remain, in row order.
  const SignConfigExcelItem row{
      .Reward1Type = 7, .Reward2Type = 5, .Reward2Count = 50, .Reward3Count = 9, .Reward4Type = 3, .Reward4Count = 1};
  EXPECT_EQ(SignRewards(row), (std::vector<RewardData>{{RewardType::钻石, 50}, {RewardType::大量金币, 1}}));
}

TEST_F(CheckinRules, ATaskPaysEveryWholeTargetAndKeepsTheSurplus) {
  const TaskConfigExcelItem task{.Count = 10, .RewardType = 5, .RewardCount = 30, .PassesActivation = 7};
  // 25 holds two whole targets of 10: 2 * 30 diamonds, 2 * 7 points and 5 left over.
  const TaskClaim claim = TaskClaim::Of(task, 25);
  EXPECT_EQ(claim.reward, RewardData(RewardType::钻石, 60));
  EXPECT_EQ(claim.seasonPoints, 14);
  EXPECT_EQ(claim.surplus, 5);
  constexpr int kMost = std::numeric_limits<int>::max();
  // 214,748,364 targets at 30 each exceed an int, so the count stops at its maximum.
  EXPECT_EQ(TaskClaim::Of(task, kMost).reward.count, kMost);
}

}  // namespace
}  // namespace tg
