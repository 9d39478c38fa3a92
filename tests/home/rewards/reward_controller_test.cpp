#include "home/rewards/reward_controller.h"

#include "home/board_fixture.h"
#include "services/sdk_local_data.h"

namespace tg {
namespace {

using Rewards = std::vector<RewardData>;
using RewardTest = BoardTest;

TEST_F(RewardTest, CoinTiersFollowThePriceAndPayWhatTheyShow) {
  LocalData::SetMergeLevel(11);
  LocalData::SetLevelBuyCount(7, 2);  // It now costs 10,937.
  MakeBoard({});
  const Rewards coins = RewardController::FormatRewardDatas({{RewardType::少量金币, 1}, {RewardType::大量金币, 1}});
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
  EXPECT_EQ(RewardController::FormatRewardDatas(raw), (Rewards{{RewardType::角色, 3}, {RewardType::角色, 1}}));
}

TEST_F(RewardTest, ARatioMultipliesEveryKind) {
  MergeManager& board = MakeBoard({});
  RewardController::GetReward(
      {{RewardType::金币, "1.2m"}, {RewardType::钻石, 5}, {RewardType::击退波, 3}, {RewardType::角色, 4}}, 2);
  EXPECT_EQ(LocalData::CoinCount(), 2400000);
  EXPECT_EQ(LocalData::DiamondCount(), 10);
  EXPECT_EQ(LocalData::GetPropCount(PropType::击退波), 6);
  EXPECT_EQ(board.GetTotalCoinProfit(), 80);
}

TEST_F(RewardTest, UnreadableCoinsPayTenMinutesOfIncomeAndSpoilNothingElse) {
  MakeBoard({2});
  RewardController::GetReward({{RewardType::金币, 7}, {RewardType::钻石, 5}});
  EXPECT_TRUE(TakeLog("发金币错误"));
  EXPECT_EQ(LocalData::CoinCount(), 600 * 20);
  EXPECT_EQ(LocalData::DiamondCount(), 5);
}

}  // namespace
}  // namespace tg
