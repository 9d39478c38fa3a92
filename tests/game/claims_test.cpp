
/*
 * Claims rewards on many screens, kills the game at awkward moments, and checks that the balance
 * and the reported events come out exactly once. Begin makes a new data folder and save, and Start
 * swaps in the tables and plays on to the home page. A restart keeps the folder but needs another
 * Start, which brings the tables back before the game has loaded. The events are read from the
 * journal in that same folder.
 */
#include "common/temp_folder.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "game_test.h"
#include "home/checkin/sign_rules.h"
#include "home/wheel/wheel_rules.h"
#include "support/journal_reader.h"
#include "support/tables.h"

namespace tg {
namespace {

// A player with something to claim on every screen, from tables that pay diamonds in amounts that tell them apart.
class Claims : public testing::Test {
 protected:
  void Begin(const std::string& saved = "") {
    // The old player has to go before its data folder is replaced.
    player.reset();
    player.emplace(WithContent({.dataDir = folder.emplace().path}), RunningSeason());
    Play("set GameLevel 9\nset MergeLevel 6\nset IsPraised 1\nset DiamondCount 0\nset TaskType1Count 10");
    // The extra lines come last, so a case can undo the signed day by setting the date again.
    Play(kSignedToday + saved);
    Start();
  }

  void Start() {
    std::vector<SignConfigExcelItem> days;
    // Milestones pay 1000, ordinary days 1 and the last day 2 along with a second reward. A
    // balance of 1001 can thus only be one day and one milestone.
    for (const int id : {1005, 1012, 1020, 1028}) days.push_back({{}, id, 5, 1000});
    for (int day = 1; day < kSignCycleDays; ++day) days.push_back({{}, day, 5, 1});
    days.push_back({{}, kSignCycleDays, 5, 2, 7, 1});
    UseTable<SignConfigExcelData>(days);
    std::vector<TurntableConfigExcelItem> wheel;
    // Each segment pays the same 7 diamonds, so the result does not depend on where the wheel
    // stops.
    for (int segment = 1; segment <= kWheelSegments; ++segment) wheel.push_back({{}, segment, "seven", 5, 7, 0.125f});
    UseTable<TurntableConfigExcelData>(wheel);
    UseTable<TaskConfigExcelData>({{{}, 3, 141, 1, 10, 5, 30, 100}});
    UseTable<PassesGrowConfigExcelData>({{{}, 1, 5, "40", 5, "41"}});
    UseTable<PassesSeasonConfigExcelData>({{{}, 1, 5, "50", 5, "51", 100}});
    Play(kNeverAway + "until-gone LoadingPanel\nwait 1");
  }

  void Play(const std::string& script) { PlayScript(*player, script); }

  // Plays the script, and expects each event to reach the publisher once. An event is named by texts that it holds.
  void ExpectReports(const std::string& script, const std::vector<std::vector<std::string>>& events) {
    JournalReader journal(folder->path);
    // Throws away what was written earlier, so that only events caused by the script are counted.
    journal.Take();
    Play(script);
    const std::vector<std::string> sent = journal.Take();
    for (const std::vector<std::string>& texts : events) {
      int found = 0;
      for (const std::string& line : sent) {
        // The quotes make it match a whole string: a wanted 3 does not match 30.
        const auto has = [&](const std::string& text) { return line.find('"' + text + '"') != line.npos; };
        found += has("publisher") && std::ranges::all_of(texts, has);
      }
      EXPECT_EQ(found, 1) << testing::PrintToString(texts) << " after\n" << script;
    }
  }

  // Declared before the player, and so destroyed after it: the folder outlives the game that
  // writes to it.
  std::optional<TempFolder> folder;
  std::optional<Player> player;
};

TEST_F(Claims, AKillAtAnyMomentPaysExactlyOnce) {
  const struct {
    const char *saved, *claim;
    int diamonds;
  } cases[] = {
      {"set LastSignDate \"0\"", "tap Day1", 1},
      {"set LastSignDate \"0\"\nset LastSignDays 4", "tap Day5", 1001},
      {"", "tap CheckinButton\ntap TaskItem/ReceiveButton", 30},
      {"", "tap StoreButton\ntap FreeButton", 200},
      {"", "tap StoreButton\ntap TurntableButton", 7},
      {"", "tap PassportButton\ntap Btn_GetFree", 40},
  };
  for (const auto& c : cases) {
    for (const double seconds : {0.0, 1.0, 6.0}) {
      SCOPED_TRACE(testing::Message() << c.claim << ", killed after " << seconds << " s");
      Begin(c.saved);
      Play(c.claim);
      player->Wait(seconds);
      // The first restart must make up for whatever the kill cut off, and the second shows that
      // making up is not repeated. The balance is the same after both.
      for (int restarts = 0; restarts < 2; ++restarts) {
        player->Restart();
        Start();
        EXPECT_EQ(LocalData::DiamondCount(), c.diamonds);
      }
    }
  }
}

TEST_F(Claims, TheLastMilestoneSurvivesAKillOnTheLastDay) {
  Begin(R"(set LastSignDate "0"
set LastSignDays 27
set SignRewardState5 1
set SignRewardState12 1
set SignRewardState20 1)");
  // Day 28 is signed here, and the game is killed while the reward waits in its panel. The earlier
  // milestones are marked as claimed, so the 1002 found the next day are the 2 of that day and the
  // 1000 of its milestone. The new cycle must not wipe the claim before it is paid.
  Play("tap Day7\nuntil RewardPanel 0");
  player->Restart(24 * 3600);
  Start();
  Play(R"(tap RewardPanel/ReceiveButton
expect-saved DiamondCount 1002
expect-saved LastSignDays 0
expect-saved SignRewardState28 0
expect CheckinPanel/Day1/DayText Day1)");
}

TEST_F(Claims, EachScreenReportsWhatHappensOnIt) {
  // Enough coins for the talent and the robot that are bought further down.
  Begin("set CoinCount \"1000000000\"");
  const std::string receive = "\ntap RewardPanel/ReceiveButton";
  ExpectReports("tap PassportButton", {{"activity_start", "成长基金"}});
  ExpectReports("tap Btn_GetFree" + receive, {{"activity_reward", "成长基金", "普通奖励"}});

  // Makes today unsigned again, so that the calendar opens by itself on the way back to the home
  // page.
  LocalData::SetLastSignDate("0");
  Play("tap FightButton\nuntil CheckinPanel");
  ExpectReports("tap Day1\ntap TaskButton\ntap TaskItem/ReceiveButton",
                {{"activity_reward", "签到"}, {"activity_start", "任务"}, {"activity_complete", "任务", "3"}});
  ExpectReports("tap SignButton\ntap CheckinPanel/CloseButton", {{"activity_start", "签到"}});
  ExpectReports("tap PassportButton\ntap Btn_Season\ntap Btn_Season\ntap Scroller_Season/Btn_GetPurchase" + receive,
                {{"activity_start", "对决宝典"}, {"activity_reward", "对决宝典", "豪华奖励"}});

  ExpectReports("tap StoreButton\ntap TurntableButton\nuntil RewardPanel" + receive,
                {{"element_use", "转盘"},
                 {"video_show", "转盘抽奖"},
                 {"activity_start", "抽奖", "免费"},
                 {"activity_reward", "抽奖", "seven"}});
  ExpectReports(
      "tap TurntablePanel/CloseButton\ntap TalentButton\ntap TalentLevel1/TalentAttackItem/Image\n"
      "wait 0.3\ntap TalentBubble/BuyButton",
      {{"develop_levelup", "攻击"}});

  ExpectReports("tap FightButton\ntap HomePanel/ShopButton\ntap ShopRoleItem#2/CoinButton",
                {{"ui_open", "主界面角色页"}, {"item_get", "角色", "商店内"}});
  // The diamonds are enough for the first purchase but not for the second, which brings up the
  // offer to refill them instead. That is why one item is reported and not two.
  LocalData::SetDiamondCount(200);
  ExpectReports(
      "tap PropButton\ntap ShopPropItem/DiamondButton\ntap ShopPropItem/DiamondButton",
      {{"ui_open", "主界面道具页"}, {"item_get", "道具", "主界面"}, {"video_show", "补充钻石(首页购买道具)"}});
  ExpectReports("tap RewardPanel/CloseButton\ntap ShopPanel/CloseButton\ntap SettingsButton\ntap FeedbackButton",
                {{"ui_open", "反馈"}});
}

}  // namespace
}  // namespace tg
