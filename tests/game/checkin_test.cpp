/*
 * Plays the calendar and the task list through their panels and compares the saved counts with
 * what the rule tables promise. The fixture writes a save first, and StartGame then loads the game
 * up to the open home page, so tables and further save lines have to be in place before it.
 * Between days the player is restarted with the clock moved on, which also proves that each claim
 * was saved.
 */
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/text/terms.h"
#include "game_test.h"
#include "home/checkin/sign_rules.h"
#include "support/tables.h"

namespace tg {
namespace {

constexpr double kDay = 24 * 3600;

class Checkin : public GameTest {
 protected:
  Checkin() : GameTest(RunningSeason()) {
    Play("set GameLevel 6\nset MergeLevel 6\nset DiamondCount 0\nset LastSignDays 0");
  }

  // With no offline earnings in the way.
  void StartGame() { Play(kNeverAway + "until-gone LoadingPanel\nwait 1"); }

  // Rewards of other kinds count as nothing. Milestones have rows of their own, so a day with one
  // needs a second call with the offset added to its number.
  static int DiamondsOf(int rowId) {
    int diamonds = 0;
    for (const RewardData& reward : SignRewards(rowId)) diamonds += reward.type == RewardType::钻石 ? reward.count : 0;
    return diamonds;
  }
};

TEST_F(Checkin, AWholeCyclePaysEachDayAndMilestoneOnceAndStartsOver) {
  int diamonds = 0, milestones = 0;
  // The five visits past the end reach day 5 again, whose milestone must pay once more in the new
  // cycle.
  for (int visit = 0; visit < kSignCycleDays + 5; ++visit) {
    // The day counts through the cycle and the leaf through the page on show. With seven leaves on
    // a page, visit 8 is day 9 on leaf 2.
    const int day = visit % kSignCycleDays + 1, leaf = visit % kSignWindowDays + 1;
    SCOPED_TRACE(testing::Message() << "visit " << visit);
    StartGame();
    ASSERT_FALSE(Shows("RewardPanel"));
    Play(fmt::format("expect CheckinPanel/Day{}/DayText Day{}", leaf, day));
    // A tap on the leaf after today's must sign nothing, so the save still holds the day before.
    // After the last leaf this wraps round to the first, which is already past.
    Play(fmt::format("tap CheckinPanel/Day{}\nexpect-saved LastSignDays {}", leaf % kSignWindowDays + 1, day - 1));
    Play(fmt::format("tap CheckinPanel/Day{}", leaf));

    const std::vector<RewardData> rewards = SignRewards(day);
    // A lone diamond reward flies to its bar without a panel. Anything else waits for a tap on the
    // receive button, and the script would stall or miss if it mixed them up.
    const bool flies = rewards.size() == 1 && rewards[0].type == RewardType::钻石;
    if (!flies) Play("tap RewardPanel/ReceiveButton");
    diamonds += DiamondsOf(day);
    if (GlobalExcelData::GetSignConfigByDay(day + kMilestoneRowOffset)) {
      Play(fmt::format("wait 0.5\ntap RewardPanel/ReceiveButton\nexpect-saved SignRewardState{} 1", day));
      diamonds += DiamondsOf(day + kMilestoneRowOffset);
      ++milestones;
    }

    // Neither a second tap nor a second opening pays again.
    Play(
        fmt::format("tap CheckinPanel/Day{0}\ntap CheckinPanel/CloseButton\ntap CheckinButton\nwait 0.5\n"
                    "tap CheckinPanel/Day{0}\nwait 1.5\nuntil-gone RewardPanel 0\nuntil Day{0}/Mask 0",
                    leaf));
    ASSERT_EQ(LocalData::LastSignDays(), day);
    ASSERT_EQ(LocalData::DiamondCount(), diamonds);
    player.Restart(visit == 2 ? 3 * kDay : kDay);  // Missed days cost nothing.
  }
  EXPECT_EQ(milestones, 5) << "four in the cycle, and the first one again";
}

TEST_F(Checkin, TheDayLabelIsTheSameInEveryLanguage) {
  StartGame();
  for (const char* language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    Terms::SetLanguage(language);
    Play("tap CheckinPanel/CloseButton\nwait 1\ntap CheckinButton\nexpect CheckinPanel/Day3/DayText Day3");
  }
}

TEST_F(Checkin, MilestonesLeftUnclaimedAreAllPaidAtTheNextOpening) {
  // Twelve days are signed but no milestone is marked as claimed, so those of days 5 and 12 are
  // both due and come in one panel.
  Play("set LastSignDays 12");
  StartGame();
  Play("tap RewardPanel/ReceiveButton");
  EXPECT_EQ(LocalData::DiamondCount(), DiamondsOf(1005) + DiamondsOf(1012));
}

TEST_F(Checkin, ATaskIsClaimedWithItsSurplusAndLowersTheRowsOfItsKind) {
  // 25 purchases cover the first task twice: it pays 2 * 30 = 60 diamonds and 2 * 7 = 14
  // activation, and leaves 5. The second task shares that count and drops from ready to 5 of 20.
  // The third pays 3 bombs for 6 of its 7 and keeps 1.
  Play("set LastSignDate \"2025-3-9\"\nset TaskType1Count 25\nset TaskType4Count 7");
  UseTable<TaskConfigExcelData>(
      {{.Id = 1, .LanguageId = 141, .Type = 1, .Count = 10, .RewardType = 5, .RewardCount = 30, .PassesActivation = 7},
       {.Id = 2, .LanguageId = 141, .Type = 1, .Count = 20, .RewardType = 5, .RewardCount = 99},
       {.Id = 3, .LanguageId = 144, .Type = 4, .Count = 2, .RewardType = 7, .RewardCount = 1}});
  StartGame();
  LocalData::StartSeasonPasses();
  const int bombs = LocalData::GetPropCount(PropType::炸弹);
  // Today is signed and tasks are ready, so the button leads to the tasks. Once nothing is left to
  // claim there, it leads to the calendar again.
  Play(R"(tap CheckinButton
expect CheckinPanel/TitleText Tasks
expect TaskItem#1/NameText Buy 10 robots
until TaskItem#2/ReceiveButton 0
tap TaskItem#1/ReceiveButton
wait 2
expect-saved DiamondCount 60
expect-saved SeasonPassesActivation 14
expect TaskItem#1/ProgressText 5/10
expect TaskItem#2/ProgressText 5/20
until-gone TaskItem#1/ReceiveButton 0
until-gone TaskItem#2/ReceiveButton 0
tap TaskItem#3/ReceiveButton
tap RewardPanel/ReceiveButton
expect TaskItem#3/ProgressText 1/2
tap CheckinPanel/CloseButton
wait 1.5
tap CheckinButton
expect CheckinPanel/TitleText Check-in)");
  EXPECT_EQ(LocalData::GetPropCount(PropType::炸弹), bombs + 3);

  // The rows come back from their pool in another language.
  Terms::SetLanguage("zh");
  Play("tap TaskButton\ntap SignButton\ntap TaskButton\nexpect TaskItem#1/NameText 购买10个机器人");
  // Three and not more: switching between the pages must not leave rows of the earlier visit
  // behind.
  EXPECT_EQ(FindVisible("TaskItem").size(), 3u);
}

}  // namespace
}  // namespace tg
