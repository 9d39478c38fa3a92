/*
 * Follows rewards from raw table entries through FormatRewardDatas to GetReward, which pays them
 * into the saved balances and the board. The later tests feed it amounts that are unreadable,
 * negative or damaged in the saved journal, and check that one bad entry costs the player neither
 * the other rewards nor what is already owned.
 */
#include "home/rewards/reward_controller.h"

#include "data/store/mend.h"
#include "engine/prefs/prefs.h"
#include "home/board_fixture.h"
#include "services/sdk_local_data.h"

namespace tg {
namespace {

using Rewards = std::vector<RewardData>;
using RewardTest = BoardTest;

TEST_F(RewardTest, CoinTiersFollowThePriceAndPayWhatTheyShow) {
  // Merge level 11 makes 7 the top recommended level, and with no coins nothing is affordable, so
  // level 7's price counts: 7000 * 1.25 * 1.25, cut.
  LocalData::SetMergeLevel(11);
  LocalData::SetLevelBuyCount(7, 2);  // It now costs 10,937.
  MakeBoard({});
  const Rewards coins = RewardController::FormatRewardDatas({{RewardType::少量金币, 1}, {RewardType::大量金币, 1}});
  // These are 5 and 8 times 10,937, or 54,685 and 87,496, rounded to one decimal. The payment
  // reads the rounded text, so the player gets exactly what was shown.
  EXPECT_EQ(coins, (Rewards{{RewardType::金币, "54.7k"}, {RewardType::金币, "87.5k"}}));
  RewardController::GetReward(coins);
  EXPECT_EQ(LocalData::CoinCount(), 54700 + 87500);
}

TEST_F(RewardTest, FormattingDropsWhatIsWorthNothing) {
  MakeBoard({});
  SDKLocalData::SetIsRemovedAds(true);
  const Rewards raw{{RewardType::无, 3},
                    {RewardType::金币, 0},
                    {RewardType::去广告, 1},
                    {RewardType::角色, 3},
                    {RewardType::角色, 0}};
  // The ad removal goes because it is already owned, while a unit with 0 is raised to 1 instead of
  // being dropped.
  EXPECT_EQ(RewardController::FormatRewardDatas(raw), (Rewards{{RewardType::角色, 3}, {RewardType::角色, 1}}));
}

TEST_F(RewardTest, ARatioMultipliesEveryKind) {
  MergeManager& board = MakeBoard({});
  RewardController::GetReward(
      {{RewardType::金币, "1.2m"}, {RewardType::钻石, 5}, {RewardType::击退波, 3}, {RewardType::角色, 4}}, 2);
  EXPECT_EQ(LocalData::CoinCount(), 2400000);
  EXPECT_EQ(LocalData::DiamondCount(), 10);
  EXPECT_EQ(LocalData::GetPropCount(PropType::击退波), 6);
  // At 10 per level, 80 means that the units gained add up to eight levels, twice the 4 granted.
  EXPECT_EQ(board.GetTotalCoinProfit(), 80);
}

TEST_F(RewardTest, UnreadableCoinsPayTenMinutesOfIncomeAndSpoilNothingElse) {
  MakeBoard({2});
  // Coins are paid from their text, so a bare number is unreadable. The fallback is 600 seconds of
  // the level 2 unit's 20.
  RewardController::GetReward({{RewardType::金币, 7}, {RewardType::钻石, 5}});
  EXPECT_TRUE(TakeLog("发金币错误"));
  EXPECT_EQ(LocalData::CoinCount(), 600 * 20);
  EXPECT_EQ(LocalData::DiamondCount(), 5);
}

TEST_F(RewardTest, AGrantNeverTakesAway) {
  MakeBoard({});
  LocalData::SetCoinCount(100);
  LocalData::SetDiamondCount(3);
  LocalData::SetPropCount(PropType::炸弹, 2);
  RewardController::GetReward({{RewardType::金币, "-5k"}, {RewardType::钻石, -5}, {RewardType::炸弹, -3}});
  EXPECT_EQ(LocalData::CoinCount(), 100);
  EXPECT_EQ(LocalData::DiamondCount(), 3);
  EXPECT_EQ(LocalData::GetPropCount(PropType::炸弹), 2);
}

// A save may hold anything. A pending reward that the game could not have written is dropped with a warning, those
// around it are paid, and the journal's text is kept.
TEST_F(RewardTest, AnUnsoundLostRewardIsDroppedAndTheRestArePaid) {
  // One sound reward on each side, 30 diamonds before and 1500 coins after, shows that reading
  // goes on past the bad record.
  const std::string before = R"([{"type":5,"count":30,"coinShowString":""},)";
  const std::string after = R"(,{"type":1,"count":0,"coinShowString":"1.5k"}])";
  const std::string unsound[] = {
      R"({"type":5,"count":-999900,"coinShowString":""})",
      R"({"type":5,"count":"x","coinShowString":""})",
      R"({"type":5,"count":1.5,"coinShowString":""})",
      R"({"type":5,"count":3000000000,"coinShowString":""})",
      R"({"type":99,"count":1,"coinShowString":""})",
      R"({"type":"5","count":1,"coinShowString":""})",
      R"({"type":5,"count":1})",
      R"({"type":5,"count":1,"coinShowString":7})",
      R"({"type":6,"count":13,"coinShowString":""})",
      R"({"type":1,"count":0,"coinShowString":"-5k"})",
      R"({"type":1,"count":0,"coinShowString":"lots"})",
      R"({"type":1,"count":0,"coinShowString":")" + std::string(1'000'000, '7') + R"("})",
      "7",
      "[]",
  };
  for (const std::string& record : unsound) {
    SCOPED_TRACE(record.substr(0, 60));
    // The totals below are absolute, so no balance may carry over from the previous record.
    Restart();
    MakeBoard({});
    LocalData::PreSetLostRewardDatas(before + record + after);
    RewardController::RestoreLostRewardDatas();
    EXPECT_TRUE(TakeLog("are not sound and are dropped"));
    EXPECT_EQ(LocalData::DiamondCount(), 30);
    EXPECT_EQ(LocalData::CoinCount(), 1500);
    // An emptied journal keeps the same rewards from being paid again at the next start.
    EXPECT_EQ(Prefs::GetString("LostRewardDatas"), "");
    // A plain comparison keeps gtest from printing the million-digit text if this fails.
    EXPECT_TRUE(Prefs::GetString("LostRewardDatas_Damaged") == DamagedCopy(before + record + after));
  }
  // With nothing left to pay, the journal goes all the same, and the next start does not read it again.
  Restart();
  LocalData::PreSetLostRewardDatas("[" + unsound[0] + "]");
  RewardController::RestoreLostRewardDatas();
  EXPECT_TRUE(TakeLog("are not sound and are dropped"));
  EXPECT_EQ(Prefs::GetString("LostRewardDatas"), "");
}

}  // namespace
}  // namespace tg
