/*
 * Runs a real MergeManager on the fixture's price table and checks what buying, earning and adding
 * units do to the saved data. Balances are set just at or below a price, so that an error of one
 * shows.
 */
#include "home/board_fixture.h"

namespace tg {
namespace {

TEST_F(BoardTest, ABalanceEqualToThePriceBuysAndOneLessChangesNothing) {
  MergeManager& board = MakeBoard({});
  LocalData::SetCoinCount(1000);
  // Enough for the first price of 10, but not for the 15 that applies after the coin purchase.
  LocalData::SetDiamondCount(14);
  EXPECT_FALSE(board.BuyMergeItem(1, BuyType::不可购买));
  EXPECT_TRUE(board.BuyMergeItem(1, BuyType::金币));
  EXPECT_EQ(LocalData::CoinCount(), 0);

  EXPECT_FALSE(board.BuyMergeItem(1, BuyType::钻石));  // Coins and diamonds share the count, so it costs 15 now.
  LocalData::SetCoinCount(1249);
  EXPECT_FALSE(board.BuyMergeItem(1, BuyType::金币));
  LocalData::AddDiamondCount(1);
  EXPECT_TRUE(board.BuyMergeItem(1, BuyType::钻石));
  EXPECT_EQ(LocalData::DiamondCount(), 0);
  EXPECT_EQ(LocalData::CoinCount(), 1249);
  EXPECT_EQ(LocalData::GetTaskProgressCountByType(TaskType::购买x个角色), 2);
}

TEST_F(BoardTest, TheRecommendationFollowsTheCoins) {
  LocalData::SetMergeLevel(10);
  MergeManager& board = MakeBoard({});
  EXPECT_EQ(board.RecommendBuyLevel(), 6);
  // One coin short of level 4, so level 3 at 3000 is the best affordable.
  LocalData::SetCoinCount(3999);
  EXPECT_EQ(board.RecommendBuyLevel(), 3);
}

TEST_F(BoardTest, TwoHundredSecondsOfSpeedUpDouble199Ticks) {
  MergeManager& board = MakeBoard({1, 0, 2});
  LocalData::SetSpeedUpTime(200);
  board.StartUpdateProfitTime();
  // A second start must not add a second payer, which would double the income.
  board.StartUpdateProfitTime();
  for (int frame = 0; frame < 60 * 210 && LocalData::SpeedUpTime() > 0; ++frame) Step();
  // Levels 1 and 2 earn 30 a tick: 199 doubled ticks pay 60 each, and the one that ends the
  // speed-up pays 30.
  EXPECT_EQ(LocalData::CoinCount(), 199 * 60 + 30);
}

TEST_F(BoardTest, AnEmptyBoardEarnsOneCoin) { EXPECT_EQ(MakeBoard({}).GetTotalCoinProfit(), 1); }

TEST_F(BoardTest, UnitsFillTheGapsAndTheRestAreDropped) {
  MergeManager& board = MakeBoard({1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0});
  board.AddMergeItem(std::vector{5, 6, 7});
  EXPECT_EQ(LocalData::GetSlotItemLevels(), (std::vector{1, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 6}));
  EXPECT_TRUE(TakeLog("位置满了"));
}

TEST_F(BoardTest, SavedLevelsOutsideTheTableAreBroughtIntoIt) {
  // 99 becomes level 12, which earns 120, and -3 adds nothing.
  EXPECT_EQ(MakeBoard({99, -3}).GetTotalCoinProfit(), 120);
}

}  // namespace
}  // namespace tg
