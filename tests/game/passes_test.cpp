/*
 * Plays the grow pass and the season pass through their buttons, then checks coins, diamonds,
 * board slots, red points and saved claims. Small tables replace the real ones before the page
 * opens, so the expected sums can be worked out by hand from their rows. A script name ending in
 * #2 picks the second match among those showing, so the row it means changes as rewards are
 * claimed.
 */
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/ui/input.h"
#include "game_test.h"
#include "home/board/merge_manager.h"
#include "home/passes/passes_grow_item.h"
#include "in_view.h"
#include "support/tables.h"

namespace tg {
namespace {

// A grow pass of twenty rows, and a season of three whose second row has no free reward.
void UsePasses() {
  // Row 1 gives 12345 coins free and a level 1 unit as its purchase reward. Each later row gives
  // 10 diamonds free and 100 as its purchase reward.
  std::vector<PassesGrowConfigExcelItem> grow{{{}, 1, 1, "12345", 6, "1"}};
  for (int level = 2; level <= 20; ++level) grow.push_back({{}, level, 5, "10", 5, "100"});
  UseTable<PassesGrowConfigExcelData>(grow);
  UseTable<PassesSeasonConfigExcelData>(
      {{{}, 1, 5, "1", 5, "10", 100}, {{}, 2, 0, "", 5, "20", 100}, {{}, 3, 5, "3", 5, "30", 100}});
}

// Three unit levels into the grow pass, and eight days into the season.
class Passes : public GameTest {
 protected:
  Passes() : GameTest(RunningSeason()) {
    UsePasses();
    StartAtHome(R"(set GameLevel 9
set MergeLevel 3
set SlotItemLevels "0,0,0,0,0,0,0,0,0,0,0,0"
set IsPraised 1
set CoinCount "0"
set DiamondCount 0)");
  }

  // The tap on the row opens a reward popup, which has to be received before the next claim. The
  // wait lets the page settle.
  void Claim(const std::string& button) { Play("tap " + button + "\ntap RewardPanel/ReceiveButton\nwait 0.6"); }
  static std::size_t Count(std::string_view path) { return FindVisible(path).size(); }
};

TEST_F(Passes, TheGrowPassOpensRowByRowWithItsFreeRewards) {
  Play("tap PassportButton\nexpect Tmp_NumFree x12.3k\nexpect Tmp_NumPurchase Lv.1\nuntil Btn_Grow/RedPoint 0");
  // The unit goes to the board, so one of its twelve empty slots is taken.
  Claim("Btn_GetPurchase");
  EXPECT_EQ(MergeManager::Instance().GetEmptySlotCount(), 11);
  // The purchase rewards of rows 2 and 3 show no button yet. They come within reach only as the
  // free rewards before them are claimed.
  EXPECT_EQ(Count("Btn_GetPurchase"), 0u);
  EXPECT_EQ(Count("Btn_GetFree"), 1u);

  Claim("Btn_GetFree");
  EXPECT_GE(LocalData::CoinCount(), 12300);
  Claim("Btn_GetFree");
  Claim("Btn_GetFree");
  EXPECT_EQ(Count("Btn_GetFree"), 0u);
  // Rows 2 and 3 are left, so #2 is row 3, and the next claim takes row 2. Together with their
  // free rewards that makes 100 + 100 + 10 + 10 = 220 diamonds.
  Claim("Btn_GetPurchase#2");
  Claim("Btn_GetPurchase");
  EXPECT_EQ(LocalData::DiamondCount(), 220);
  EXPECT_EQ(Count("Btn_Grow/RedPoint"), 0u);
  // The saved lists keep the order of claiming, hence 1,3,2 for the purchase rewards.
  Play(R"(expect-saved GrowReward "1,2,3"
expect-saved GrowReward_Purchase "1,3,2"
expect-saved HasGotPassesGrowRewardLevel 3
tap Btn_Close
until HomePanel 1)");
}

TEST_F(Passes, AUnitWaitsForAnEmptySlot) {
  while (MergeManager::Instance().GetEmptySlotCount() > 0) MergeManager::Instance().AddMergeItem(1);
  Play("tap PassportButton\ntap Btn_GetPurchase\nexpect ToastItem Free a slot on the board first");
  // A refused claim must not be recorded, and its button must stay for a later try.
  EXPECT_FALSE(LocalData::IsGetGrowReward(1, true));
  EXPECT_EQ(Count("Btn_GetPurchase"), 1u);
}

TEST_F(Passes, ADragFromAButtonScrollsAndTheWheelReachesTheLastRow) {
  Play("tap PassportButton\nwait 0.1");
  // Kept as a point, since the button itself scrolls away and the wheel is turned at the same
  // place later.
  const Vec2 button = ScreenCenter(*FindReachable("Btn_GetFree"));
  player.Press(button);
  player.MoveTo(button + Vec2(0, 600), 20);
  player.Release();
  // Leaves time for the list to come to rest after the finger lets go.
  player.Wait(3);
  EXPECT_FALSE(LocalData::IsGetGrowReward(1, false));
  EXPECT_EQ(FindReachable("Btn_GetFree"), nullptr);

  Input::QueueWheel(button, -100);
  player.Wait(0.5);
  int last = 0;
  for (const Object* cell : FindVisible("PassesGrowItem"))
    last = std::max(last, cell->Require<PassesGrowItem>().dataIndex);
  // Data indexes start at 0, so the last of the twenty rows is 19.
  EXPECT_EQ(last, 19);
  Play("tap Btn_MaskFree\nexpect ToastItem Not reached yet");
}

TEST_F(Passes, TheSeasonPaysInAnyOrderAndOffersNothingThatARowLacks) {
  for (int level = 1; level <= 3; ++level) {
    // With the grow rewards of all three reached rows claimed, the buttons and red points counted
    // below can only come from the season.
    for (const bool isPurchase : {false, true}) LocalData::SetGrowReward(level, isPurchase);
  }
  LocalData::StartSeasonPasses();
  // Rows cost 100 each, so 250 fills two and leaves 50/100 towards row 3.
  LocalData::AddSeasonPassesActivation(250);
  Play(R"(tap PassportButton
expect Tmp_SeasonTitleTips Season Pass
expect Tmp_Progress 50/100
expect Tmp_NextLevel 3
until Btn_Season/RedPoint 0)");
  EXPECT_EQ(Count("Btn_GetFree"), 1u);
  Claim("Btn_GetPurchase#2");
  Claim("Btn_GetPurchase");
  Claim("Btn_GetFree");
  // Row 2 is claimed before row 1: 20 + 10 from the purchase rewards, and 1 from the only free
  // reward in reach.
  EXPECT_EQ(LocalData::DiamondCount(), 31);
  EXPECT_EQ(Count("Btn_Season/RedPoint"), 0u);
  EXPECT_EQ(Count("PassportButton/RedPoint"), 0u);

  // This brings the total to 300, which fills the last row. The page is left and opened again to
  // show it.
  LocalData::AddSeasonPassesActivation(50);
  Play("tap FightButton\ntap PassportButton\nexpect Tmp_Progress Max\nexpect Tmp_NextLevel 3");
}

// On every shape of screen, each pass opens with the buttons of its first three rows whole and in reach, between the
// headings and the bottom bar: here every row that is reached has something to claim.
TEST(PassesPage, OpensWithTheButtonsOfItsFirstThreeRowsInReach) {
  for (const Vec2& screen : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1536, 2048)}) {
    for (const std::string language : {"en", "zh"}) {
      SCOPED_TRACE(testing::Message() << language << " on " << screen.x << "x" << screen.y);
      Player player(WithContent({.screenSize = screen}), RunningSeason());
      UsePasses();
      PlayScript(player, "set Language \"" + language + "\"\n" + kSignedToday + kNeverAway + R"(set GameLevel 9
set MergeLevel 3
set IsPraised 1
set GrowReward "1,2"
set HasGotPassesGrowRewardLevel 2
until-gone LoadingPanel)");
      LocalData::StartSeasonPasses();
      LocalData::AddSeasonPassesActivation(300);
      PlayScript(player, "tap PassportButton");
      // In the grow pass the free rewards of rows 1 and 2 are already claimed, which leaves 1 free
      // and 3 purchase buttons. The season has 2 free ones, as row 2 lacks its own, and 3 purchase
      // ones.
      for (const auto& [tab, buttons] : {std::pair{"Btn_Grow", 4u}, {"Btn_Season", 5u}}) {
        PlayScript(player, std::string("tap ") + tab + "\nwait 0.5");
        const Rect list = ScreenBounds(*FindVisible("Viewport").at(0));
        std::vector<Object*> shown = FindVisible("Btn_GetFree");
        std::ranges::copy(FindVisible("Btn_GetPurchase"), std::back_inserter(shown));
        EXPECT_EQ(shown.size(), buttons) << tab;
        for (const Object* button : shown) {
          EXPECT_TRUE(ReachPoint(*button) && InView(*button, list, {"Headings", "BottomNavigationBar"}))
              << button->Path() << " at a height of " << ScreenCenter(*button).y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tg
