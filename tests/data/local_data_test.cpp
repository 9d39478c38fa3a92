#include "data/local_data.h"

#include <numeric>

#include "core/events/event_center.h"
#include "core/values/number_utils.h"
#include "data/config/current_bundle_version.h"
#include "data/config/run_options.h"
#include "data/game_constant.h"
#include "data/game_facts.h"
#include "data/global_excel_data.h"
#include "data/store/comma_list.h"
#include "data/store/mend.h"
#include "engine/prefs/prefs.h"
#include "engine/run/time.h"
#include "support/run_test.h"
#include "support/tables.h"

namespace tg {
namespace {

// Stands in for the running game: the tests set the level it answers with, and it strings the
// reported groups together so that a second report would show as extra text.
struct Facts final : GameFacts {
  int CurrentLevel() const override { return level; }
  void ReportABTestGroup(const std::string& group) override { reported += group; }

  int level = 1;
  std::string reported;
};

struct LocalDataTest : RunTest {
  LocalDataTest() { Provide<GameFacts>(facts); }

  // Fills the global table first, because SetDefaultValue takes the defaults and limits from it.
  // Many expected values below follow from these rows, such as the top merge level of 2 and the
  // top game level of 80.
  static void StartUp() {
    UseTable<GlobalConfigExcelData>({{.Id = 1, .Name = "DefaultCoin", .Count = 500},
                                     {.Id = 2, .Name = "DefaultDiamond", .Count = 30},
                                     {.Id = 3, .Name = "DefaultProp3", .Count = 4},
                                     {.Id = 4, .Name = "MaxMergeLevel", .Count = 2},
                                     {.Id = 5, .Name = "MaxGameLevel", .Count = 80},
                                     {.Id = 6, .Name = "DefaultLensor", .Count = 3}});
    GameConstant::SetDefaultValue();
  }

  std::shared_ptr<Facts> facts = std::make_shared<Facts>();
};

TEST_F(LocalDataTest, ANewPlayerStartsWithWhatTheGlobalTableSays) {
  StartUp();
  EXPECT_EQ(LocalData::CoinCount(), 500);
  EXPECT_EQ(LocalData::DiamondCount(), 30);
  EXPECT_EQ(LocalData::GetPropCount(PropType::能量电池), 4);
  EXPECT_EQ(LocalData::GetPropCount(PropType::炸弹), 0);
  // DefaultLensor is 3, so three of the twelve slots start at level 1.
  EXPECT_EQ(LocalData::GetSlotItemLevels(), std::vector({1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(LocalData::PlayerHealthRatio(), 1);
  EXPECT_TRUE(LocalData::GetIsBgmEnable());
  LocalData::SetGameLevel(81);
  EXPECT_EQ(LocalData::GameLevel(), 80);
}

TEST_F(LocalDataTest, AZeroWrittenBeforeTheFirstReadIsSavedAndOnlyChangesAreAnnounced) {
  Prefs::SetInt("SpeedUpTime", 1);
  StartUp();
  int announced = 0;
  for (const GameEvent event : {GameEvent::金币变化, GameEvent::钻石变化}) {
    EventCenter::AddListener(event, WholeRun(), [&] { ++announced; });
  }
  // The first round writes a zero before anything has been read, which must not pass for
  // "unchanged" and be skipped. The second round really changes nothing and so must not announce,
  // which leaves one event for coins and one for diamonds.
  for (int twice = 0; twice < 2; ++twice) {
    LocalData::SetCoinCount(0);
    LocalData::SetDiamondCount(0);
    LocalData::SetSpeedUpTime(0);
  }
  EXPECT_EQ(Prefs::GetString("CoinCount"), "0");
  // The fallback of -1 tells a saved 0 from a key that was never written.
  EXPECT_EQ(Prefs::GetInt("DiamondCount", -1), 0);
  EXPECT_EQ(Prefs::GetInt("SpeedUpTime", -1), 0);
  EXPECT_EQ(announced, 2);
}

TEST_F(LocalDataTest, CountsStopAtTheTop) {
  for (const char* key : {"DiamondCount", "Prop2Count", "TaskType4Count", "Level7BuyCount"})
    Prefs::SetInt(key, INT_MAX - 1);
  // Starting one below the top, the steps of 1 reach INT_MAX in the first round and would overflow
  // in the second; the larger ones would do so at once.
  for (int twice = 0; twice < 2; ++twice) {
    LocalData::AddDiamondCount(500);
    LocalData::AddPropCount(PropType::医疗包, 3);
    LocalData::AddTaskProgressCountByType(TaskType::击杀x个敌人);
    LocalData::AddLevelBuyCount(7);
  }
  for (const char* key : {"DiamondCount", "Prop2Count", "TaskType4Count", "Level7BuyCount"}) {
    EXPECT_EQ(Prefs::GetInt(key), INT_MAX) << key;
  }
}

// Levels 1 to `count`, and so on to a million: far more than play can make.
std::string LevelsUpTo(int count) {
  std::vector<int> levels(count);
  std::iota(levels.begin(), levels.end(), 1);
  return ToCommaList(levels);
}

// The piece `count` times over, in a JSON list.
std::string Repeated(std::string_view piece, int count) {
  std::string text = "[";
  for (int i = 0; i < count; ++i) fmt::format_to(std::back_inserter(text), "{}{}", i > 0 ? "," : "", piece);
  return text + "]";
}

// Lists within lists, or objects within objects, deeper than the stack could follow.
std::string TooDeep() { return std::string(60'000, '[') + std::string(60'000, ']'); }
// These texts are well-formed, so their depth alone is what a reader can object to.
std::string TooDeepObject() {
  std::string text;
  for (int depth = 0; depth < 60'000; ++depth) text += R"({"a":)";
  return text + "1" + std::string(60'000, '}');
}

TEST_F(LocalDataTest, StartUpMendsUnsoundValuesAndKeepsTheirText) {
  // Without its opening bracket this is one record and the closing bracket. "[" + record is thus a
  // whole list, and record without its last character is the bare object.
  const std::string record = ToJson({TalentLevelData{true}}).substr(1);
  const std::string largestShown(93, '9');
  // What can't be read takes the default, as "lots" becomes 500, while a number out of range moves
  // to the nearest bound, as -5 becomes 0. In "2,x,-1,99,1" x and -1 become 0, 99 becomes the top
  // merge level 2, and zeros fill the list up to twelve. Lists of levels instead drop what is out
  // of range, unreadable or a repeat. Talent records finished before a break are kept, but a list
  // that nests too deep is dropped whole.
  const struct {
    const char* key;
    PrefValue saved, mended;
  } cases[] = {
      {"CoinCount", "lots", "500"},
      {"CoinCount", "-5", "0"},
      {"CoinCount", "1.5k", "1500"},
      {"CoinCount", 1e20, "100000000000000000000"},
      {"CoinCount", "1" + std::string(400, '0'), largestShown},
      {"CoinCount", std::string(100'000, '7'), largestShown},
      {"CoinCount", std::string(1'000'000, '7'), largestShown},
      {"CoinCount", std::string(1'000'000, '0') + "5", "5"},
      {"DiamondCount", std::int64_t{1} << 40, INT_MAX},
      {"Prop4Count", -3, 0},
      {"GameLevel", 0, 1},
      {"GameLevel", 999, 80},
      {"MergeLevel", "x", 1},
      {"MergeLevel", 3, 2},
      {"SlotItemLevels", "2,x,-1,99,1", "2,0,0,2,1,0,0,0,0,0,0,0"},
      {"SlotItemLevels", "", "1,1,1,0,0,0,0,0,0,0,0,0"},
      {"SlotItemLevels", std::string(1'000'000, '9'), "0,0,0,0,0,0,0,0,0,0,0,0"},
      {"SlotItemLevels", Repeated("3", 1'000'000).substr(1), "2,2,2,2,2,2,2,2,2,2,2,2"},
      {"TalentLevelDatas", R"([{"attackUnlocked":true},{"attackUnl)", "[" + record},
      {"TalentLevelDatas", R"({"a":{"attackUnlocked":true}})", "[]"},
      {"TalentLevelDatas", R"([7,{"attackUnlocked":true},{}])", ToJson({TalentLevelData{}, {true}})},
      {"TalentLevelDatas", TooDeep(), "[]"},
      {"TalentLevelDatas", Repeated(record.substr(0, record.size() - 1), 100'000),
       ToJson(std::vector(2, TalentLevelData{true}))},
      {"TalentLevelDatas", R"([{"attackUnlocked":true},)" + TooDeepObject() + "]", "[]"},
      {"LostRewardDatas", TooDeep(), ""},
      {"LostRewardDatas", R"([{"type":1,"count":)" + TooDeepObject() + R"(,"coinShowString":""}])", ""},
      {"LastOnLineTime", "yesterday", "0"},
      {"CompletedLevel", LevelsUpTo(1'000'000), LevelsUpTo(80)},
      {"OpenedLevel", "3,03,x,0,-1,81,3,,5", "3,5"},
      {"GrowReward_Purchase", "1,2,3", "1,2"},
      {"SeasonReward", "2,3,4", "2,3"},
  };
  for (const auto& [key, saved, mended] : cases) {
    SCOPED_TRACE(ToText(saved).substr(0, 100));
    Restart();
    // The highest id is not in the last row, so a limit read from that row would wrongly drop 3
    // from the SeasonReward case.
    UseTable<PassesSeasonConfigExcelData>({{.id = 1}, {.id = 3}, {.id = 2}});
    Prefs::Set(key, saved);
    StartUp();
    EXPECT_EQ(*Prefs::Find(key), mended);
    // The old text is kept in the form DamagedCopy gives it, and the fallback makes a missing copy
    // fail the comparison.
    EXPECT_EQ(Prefs::GetString(std::string(key) + "_Damaged", "missing"), DamagedCopy(ToText(saved)));
    EXPECT_TRUE(TakeLog("is not sound"));
    // A second start must find nothing to mend, so each mended value has to satisfy the same
    // checks that produced it.
    StartUp();
    EXPECT_FALSE(TakeLog("is not sound"));
  }
}

// Were it parsed, it would read as itself, after seconds.
TEST_F(LocalDataTest, ACoinBalanceTooLongToShowIsNotParsed) {
  // StartUp is left out, so the getter itself meets the million digits.
  Prefs::SetString("CoinCount", std::string(1'000'000, '7'));
  EXPECT_TRUE(LocalData::CoinCount() == NumberUtils::LargestShownAmount() + 1);
}

TEST_F(LocalDataTest, ListsMatchWholeNumbers) {
  // A search for mere digits would find 1 inside 11 and never add it, and would find 2 inside 21
  // below. The repeated 21 and 1 are not added again.
  for (const int level : {11, 21, 12, 1, 21, 1}) LocalData::SetLevelCompleted(level);
  EXPECT_EQ(Prefs::GetString("CompletedLevel"), "11,21,12,1");
  EXPECT_FALSE(LocalData::GetLevelCompleted(2));
}

TEST_F(LocalDataTest, TalentsKeepTheirLevelAndAreCompleteWithAllThatTheRowOffers) {
  // The row offers critical damage but no critical probability, so level 2 is complete with the
  // fourth flag set and the fifth still false.
  UseTable<TalentConfigExcelData>({{.Id = 2, .CritDamage = 5}});
  LocalData::SetMergeLevel(2);
  LocalData::SetTalentLevelDataByLevel(2, {true, true, true});
  // Storing level 2 first also creates an empty record for level 1, since the place in the saved
  // list gives the level.
  EXPECT_EQ(LocalData::GetAllTalentLevelDatas(), (std::map<int, TalentLevelData>{{1, {}}, {2, {true, true, true}}}));
  EXPECT_FALSE(LocalData::IsLevelTalentCompleted(2));
  LocalData::SetTalentLevelDataByLevel(2, {true, true, true, true});
  EXPECT_TRUE(LocalData::IsLevelTalentCompleted(2));
  EXPECT_TRUE(Prefs::GetString("TalentLevelDatas")
                  .ends_with(R"(},{"attackUnlocked":true,"healthUnlocked":true,"defenseUnlocked":true,)"
                             R"("critDamageUnlocked":true,"critProbabilityUnlocked":false}])"));
}

TEST_F(LocalDataTest, TheJournalComesBackOrIsEmpty) {
  const std::vector<RewardData> rewards{{RewardType::大量金币, 1}, {RewardType::金币, "1.5k"}};
  EXPECT_EQ(ToJson(rewards),
            R"([{"type":3,"count":1,"coinShowString":""},{"type":1,"count":0,"coinShowString":"1.5k"}])");
  LocalData::PreSetLostRewardDatas(ToJson(rewards));
  EXPECT_EQ(LocalData::GetLostRewardDatas(), rewards);
  // The last two are valid JSON but not lists, and count as errors just like the one that is cut
  // short.
  for (const std::string text : {"[{", "{}", "7"}) {
    LocalData::PreSetLostRewardDatas(text);
    EXPECT_TRUE(LocalData::GetLostRewardDatas().empty());
    EXPECT_TRUE(TakeLog("Parse LostRewardDatas Error:" + text));
  }
  LocalData::PreSetLostRewardDatas(TooDeep());  // Written after the start had mended what was saved.
  EXPECT_TRUE(LocalData::GetLostRewardDatas().empty());
  EXPECT_TRUE(TakeLog("Parse LostRewardDatas Error:[[[["));
}

TEST_F(LocalDataTest, TheGiftTierFollowsTheDirectorsLevel) {
  // The pairs stand on both sides of each step: 3 and 4, 10 and 11, 20 and 21.
  for (const auto& [level, tier] : {std::pair{3, 0}, {4, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}}) {
    facts->level = level;
    EXPECT_EQ(LocalData::GetCurrentRewardPackLevel(), tier) << level;
  }
}

TEST_F(LocalDataTest, EachVersionDrawsAndReportsItsGroupOnce) {
  // The return to 1.2.3 finds the group saved under ABTestGroup123, so it is neither drawn nor
  // reported again. Two reports of one character each remain.
  for (const char* version : {"1.2.3", "1.2.4", "1.2.3"}) {
    CurrentBundleVersion::version() = version;
    LocalData::GetABTestGroup();
  }
  EXPECT_EQ(facts->reported.size(), 2);
  EXPECT_EQ(facts->reported, Prefs::GetString("ABTestGroup123") + Prefs::GetString("ABTestGroup124"));
}

TEST_F(LocalDataTest, APassLevelIsOpenUntilBothTracksAreClaimed) {
  LocalData::SetMergeLevel(2);
  for (const bool premium : {false, true}) LocalData::SetGrowReward(2, premium);
  LocalData::SetGrowReward(1, false);
  EXPECT_EQ(LocalData::GetCanGetGrowRewardLevel(), 1);
  EXPECT_TRUE(LocalData::HaveAnyGrowRewardCanGet());
  LocalData::SetGrowReward(1, true);
  // With nothing left to claim, the answer is the highest level reached, so it does not by itself
  // mean that a reward is open. HaveAnyGrowRewardCanGet decides that.
  EXPECT_EQ(LocalData::GetCanGetGrowRewardLevel(), 2);
  EXPECT_FALSE(LocalData::HaveAnyGrowRewardCanGet());
}

TEST_F(LocalDataTest, ASeasonStartsRunsEndsHidesAndMakesWayForTheNext) {
  using std::chrono::days;
  const auto pass = [](int count) { Time::ShiftCalendar(count * 86400.0); };
  UseTable<PassesSeasonConfigExcelData>(
      {{.id = 1, .NeedActivation = 10}, {.id = 2, .NeedActivation = 10}, {.id = 3, .NeedActivation = 10}});
  // This is a reference into the options of the run, so the later += moves the start of the season
  // itself.
  DateTime& start = RunLocal<RunOptions>().seasonStart;
  start = TimeUtils::LocalNow() + days(1);
  LocalData::StartSeasonPasses();
  // Before the season starts, the points are discarded and not saved up for it.
  LocalData::AddSeasonPassesActivation(100);
  EXPECT_FALSE(Prefs::HasKey("SeasonPassesEndTime") || Prefs::HasKey("SeasonPassesActivation"));

  pass(1);
  // The points add up to 9, 10, 25 and 124. At 10 a level that gives 0, 1, 2 and then 3, as there
  // are only three rows. StartSeasonPasses runs before each addition and must not reset a season
  // that is under way.
  for (const auto& [points, reached] : {std::pair{9, 0}, {1, 1}, {15, 2}, {99, 3}}) {
    LocalData::StartSeasonPasses();
    LocalData::AddSeasonPassesActivation(points);
    EXPECT_EQ(LocalData::GetSeasonPassesCurArriveLevel(), reached);
  }
  LocalData::SetSeasonReward(1, true);
  // The season lasts 60 days: it still runs after 59 and is over one day later. It stays in view
  // for 7 more days, hence the steps of 6 and 1.
  pass(59);
  EXPECT_FALSE(LocalData::IsSeasonPassesOver());
  pass(1);
  EXPECT_TRUE(LocalData::IsSeasonPassesOver());
  pass(6);
  EXPECT_FALSE(LocalData::IsSeasonPassesShouldHide());
  pass(1);
  EXPECT_TRUE(LocalData::IsSeasonPassesShouldHide());

  // The calendar has moved 67 days past the first start, so a start 61 days after it lies 6 days
  // back. The new season is running, and the points and claims of the old one must be gone.
  start += days(61);
  LocalData::StartSeasonPasses();
  EXPECT_EQ(LocalData::GetSeasonPassesActivation(), 0);
  EXPECT_FALSE(LocalData::IsGetSeasonReward(1, true) || LocalData::IsSeasonPassesOver());
}

}  // namespace
}  // namespace tg
