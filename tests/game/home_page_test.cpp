/*
 * Tests the home page where several things happen at once: a drag that is interrupted, popups that
 * pile up, a video that ends after its list was replaced, a page that is left while it still
 * moves. The fixture starts with two units of level 2 side by side and no diamonds, so a merge
 * gives level 3 and the sums of diamonds are exact. The tests act through scripts or directly on
 * the panels and managers, then compare what is shown or saved.
 */
#include "battle/director/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/values/number_utils.h"
#include "data/local_data.h"
#include "engine/run/time.h"
#include "engine/ui/image.h"
#include "game_test.h"
#include "home/board/merge_manager.h"
#include "home/board/merge_root.h"
#include "home/board/slot_touch.h"
#include "home/navigation/bottom_navigation_bar.h"
#include "home/notices/speed_up_panel.h"
#include "home/page/home_panel.h"
#include "home/rewards/reward_offers.h"
#include "home/rewards/reward_panel.h"

namespace tg {
namespace {

// The home page of a player past the tutorial, with no popup due.
class HomePage : public GameTest {
 protected:
  HomePage() {
    StartAtHome(R"(set GameLevel 6
set MergeLevel 6
set DiamondCount 0
set SlotItemLevels "2,2,0,0,0,0,0,0,0,0,0,0")");
  }

  // Looked up at each use and not kept, because a test may close the page and open it again.
  static MergeRoot& Board() { return *MergeManager::Instance().mergeRoot; }
  static Object& Slot(int index) { return Board().mergeSlots[index]->Self(); }
  // Null while the page is not showing, which one test relies on to see that the page has come
  // back.
  static HomePanel* Page() { return UIManager::Instance().GetShowingPanel<HomePanel>(); }
  static std::vector<RewardData> Diamonds(int count) { return {{RewardType::钻石, count}}; }
};

TEST_F(HomePage, ADragThatIsCutShortKeepsEveryUnit) {
  const std::pair<const char*, Callback> interruptions[] = {
      {"focus lost",
       [this] {
         tg::Run::Current().SetFocused(false);
         player.Step();
         tg::Run::Current().SetFocused(true);
       }},
      {"popup opened",
       [this] {
         OfferCoinsForVideo("test");
         player.Step();
         UIManager::Instance().ClosePanel<RewardPanel>();
       }},
      {"page closed",
       [this] {
         Page()->Close();
         player.Step();
         UIManager::Instance().OpenPanel<HomePanel>();
       }},
  };
  const std::vector<int> before = LocalData::GetSlotItemLevels();
  for (const auto& [name, interrupt] : interruptions) {
    SCOPED_TRACE(name);
    player.Hold(Slot(0));
    // The unit now hangs over its equal. If the drag outlived the interruption, the release below
    // would merge the two and the saved levels would differ.
    player.MoveTo(Slot(1).Position(), 5);
    ASSERT_EQ(MergeManager::Instance().moveSlotIndex, 0);
    interrupt();
    player.Step();
    EXPECT_EQ(MergeManager::Instance().moveSlotIndex, -1);
    player.Release();
    EXPECT_EQ(LocalData::GetSlotItemLevels(), before);
    EXPECT_EQ(Board().itemImages[0]->Alpha(), 1);
    // The picture that follows the finger has to be empty again, or a ghost of the unit would stay
    // on the screen.
    EXPECT_FALSE(Board().moveItemImage->sprite);
  }
}

TEST_F(HomePage, ASaleFetchesTheFirstPriceHoweverManyWereBought) {
  // Both are read before the count of purchases changes, so this is the price of a first purchase.
  const BigInt firstPrice = MergeManager::Instance().GetCoinBuyPriceByLevel(2), coins = LocalData::CoinCount();
  LocalData::SetLevelBuyCount(2, 30);
  Time::SetScale(0);  // No income meanwhile.
  player.Drag(Slot(0), *Board().trashIcon);
  EXPECT_EQ(LocalData::CoinCount(), coins + firstPrice);
}

TEST_F(HomePage, EachClaimableListIsGrantedOnceWhenPopupsPileUp) {
  ShowRewards(Diamonds(1));
  OfferForVideo(Diamonds(10), "61", "test");
  ShowRewards(Diamonds(100));
  ShowRewards(Diamonds(1000));
  // Nobody taps a button, yet 1 + 100 + 1000 = 1101 is saved after the restart. The offer of 10 is
  // left out, since its video was never watched.
  Play("wait 1\nrestart\nuntil-gone LoadingPanel\nexpect-saved DiamondCount 1101");
  ShowRewards(Diamonds(10000));
  // This time the offer comes last, on top of the list that is owed: 1101 + 10000 = 11101.
  OfferForVideo(Diamonds(10), "61", "test");
  Play("wait 1\nrestart\nuntil-gone LoadingPanel\nexpect-saved DiamondCount 11101");
}

TEST_F(HomePage, AVideoMultipliesAClaimableListInsteadOfAddingToIt) {
  const auto offer = [](int count) {
    OpenRewardPanel({Diamonds(count), "", RewardButtonType::领取加广告领取, 3, "test"});
  };
  offer(1);
  Play(R"(expect RewardPanel/VideoButton Claim x3
tap RewardPanel/ReceiveButton
expect-saved DiamondCount 1
wait 3)");
  // The video pays three times the list in all, not the list and three times more: 1 + 3 * 10 =
  // 31.
  offer(10);
  Play(R"(tap RewardPanel/VideoButton
until-gone RewardPanel
expect-saved DiamondCount 31
expect-saved LostRewardDatas ""
wait 3)");

  // Another list takes its place during the video, which then pays only the rest and leaves the newcomer alone.
  offer(100);
  Play("tap RewardPanel/VideoButton\nuntil AdCard 1");
  offer(1000);
  // The 100 are granted when the new list pushes them out, and the video adds the other 200: 31 +
  // 100 + 200 = 331. The 1000 are still on show and unpaid; the restart below grants them once,
  // for 1331.
  Play("until-gone AdCard\nwait 3\nexpect-saved DiamondCount 331");

  // Killed during the video: the list is owed, the multiple is not.
  Play(R"(tap RewardPanel/VideoButton
until AdCard 1
restart
until-gone LoadingPanel
expect-saved DiamondCount 1331)");
}

TEST_F(HomePage, TheSpeedUpOfferAddsToARunningSpeedUp) {
  LocalData::SetSpeedUpTime(100);
  UIManager::Instance().OpenPanel<SpeedUpPanel>();
  const std::string doubled = NumberUtils::BigIntegerToShowString(MergeManager::Instance().GetTotalCoinProfit() * 2);
  Play("expect SpeedUpPanel/TargetProfitText " + doubled + "/s");
  Play("wait 3\ntap SpeedUpPanel/VideoButton\nuntil AdCard 1");
  // Read while the video is up, after some of the 100 s have run off. The 200 s must come on top
  // of this rest and not replace it.
  const int left = LocalData::SpeedUpTime();
  EXPECT_LE(left, 100);
  Play("until-gone SpeedUpPanel");
  EXPECT_NEAR(LocalData::SpeedUpTime(), left + 200, 1);
}

TEST_F(HomePage, APriceThatIsNoLongerCoveredBuysNothingAndOffersCoins) {
  LocalData::SetCoinCount(1000000);
  Time::SetScale(0);  // No income meanwhile.
  // The balance goes from plenty to nothing with no frame in between, so the tap comes right after
  // the price stops being covered.
  LocalData::SetCoinCount(0);
  Play(R"(tap MergeRoot/BuyButton
expect RewardPanel/TitleText Need Coins?
tap RewardPanel/CloseButton
expect-saved SlotItemLevels "2,2,0,0,0,0,0,0,0,0,0,0"
expect-saved CoinCount "0")");
  EXPECT_TRUE(Board().isAdBuyButton);
}

// The second popup opens from inside the close of the first, the moment at which a panel manager
// could lose it. The list is taken by value, because the routine outlives the call that starts it.
Routine ShowOneAfterAnother(std::vector<RewardData> rewards) {
  co_await ShowRewards(rewards);
  ShowRewards(rewards);
}

TEST_F(HomePage, APopupOpenedFromTheCloseOfAnotherIsShown) {
  Launch(WholeRun(), ShowOneAfterAnother(Diamonds(1)));
  Play(R"(tap RewardPanel/ReceiveButton
wait 1
expect-saved DiamondCount 1
tap RewardPanel/ReceiveButton
expect-saved DiamondCount 2
expect-saved LostRewardDatas "")");
}

TEST_F(HomePage, LeavingALevelWhileThePageStillSlidesOutComesHome) {
  Page()->StartGame();
  // Five frames in, the page is still on its way out. The end of that slide must not close the
  // page that GoToHome has brought back.
  player.Step(5);
  GameManager::Instance().GoToHome();
  player.Wait(1);
  ASSERT_TRUE(Page());
  Play("drag MergeSlotRoot/Slot0 MergeSlotRoot/Slot1\nexpect MergeItemLevelTextRoot/Slot1 3");
}

TEST_F(HomePage, TheBarOpensNothingWhileAwayAndNoLockedTabAsItReturns) {
  Object& bar = BottomNavigationBar::Instance().Self();
  const auto tap = [&](const char* tab) {
    // The position is read at each tap, because the bar may be moving.
    player.Press(Vec2(bar.Child(tab).Position()) + Vec2(0, 140));
    player.Release();
    return bar.Child(tab).Child("Selected").Active();
  };
  Page()->StartGame();
  EXPECT_FALSE(tap("StoreButton"));
  player.Wait(1);
  // The taps that follow come with no wait, while the bar is still returning: the locked tabs must
  // stay shut and the store must open.
  GameManager::Instance().GoToHome();
  EXPECT_FALSE(tap("TalentButton"));
  EXPECT_FALSE(tap("PassportButton"));
  EXPECT_TRUE(tap("StoreButton"));
}

}  // namespace
}  // namespace tg
