/*
 * Checks the rewards that turn up on the home page by themselves: the chest with its countdown and
 * the crates that float in. The fixture starts at home with one unit on the board, and AwaitCrate
 * lets time run until a crate can be pressed, then hands back its name, from which the tests build
 * the name of its panel. Chests are sent by broadcasting the game's event, while panels are worked
 * by script as a player would.
 */
#include <set>

#include "core/events/event_center.h"
#include "engine/prefs/prefs.h"
#include "engine/render/drawable.h"
#include "engine/ui/canvas.h"
#include "game_test.h"
#include "home/air_drops/air_drop.h"
#include "home/board/merge_manager.h"
#include "home/chest/chest_stock.h"

namespace tg {
namespace {

// The crates and the chest, on a home page with no popup due.
class HomeBonuses : public GameTest {
 protected:
  HomeBonuses() {
    StartAtHome(R"(set GameLevel 6
set MergeLevel 6
set SlotItemLevels "6,0,0,0,0,0,0,0,0,0,0,0")");
  }

  // Which kind comes when is a matter of chance.
  std::string AwaitCrate() {
    // Gives the newest crate once it accepts a press, and null before that, so it serves both as
    // the condition to wait for and as the way to fetch the crate.
    const auto floating = [] {
      const auto crates = FindVisible("AirDropRoot").at(0)->GetAllInChildren<AirDropBase>();
      return !crates.empty() && crates.back()->Takes(Gesture::Press) ? crates.back() : nullptr;
    };
    player.WaitUntil(floating, 600);
    player.Wait(1.5);
    // Looked up again, since the crate may have gone during the wait; the name "no crate" then
    // shows up in the messages of the test.
    return floating() ? floating()->Self().name : "no crate";
  }
};

TEST_F(HomeBonuses, AChestThatArrivesWithoutTheWidgetStillCounts) {
  EXPECT_TRUE(FindVisible("TimePackage/ItemRoot").empty());
  Play("tap BottomNavigationBar/SpecialLevelButton\nuntil-gone HomePanel");
  EventCenter::Broadcast(GameEvent::增加倒计时宝箱);
  Play("tap BottomNavigationBar/FightButton\nexpect TimePackage/CountText 1\nwait 30");

  // The countdown runs from 600 s, so about 570 are left after the wait of 30. A second chest must
  // raise the count without starting the countdown again.
  const int secondsLeft = ChestStock::SecondsLeft();
  EventCenter::Broadcast(GameEvent::增加倒计时宝箱);
  Play("expect TimePackage/CountText 2");
  EXPECT_EQ(ChestStock::SecondsLeft(), secondsLeft);
  EXPECT_NEAR(secondsLeft, 570, 2);
}

TEST_F(HomeBonuses, BothCratesComeAndPayWhatTheyShow) {
  std::set<std::string> kinds;
  // A big crate is certain by the third, and is followed by a small one.
  for (int drop = 0; drop < 4; ++drop) {
    const std::string crate = AwaitCrate(), panel = crate + "Panel";
    kinds.insert(crate);
    Play("tap " + crate + "\nuntil " + panel + " 1.2\nwait 1");
    const int cells = FindVisible(panel + "/RewardItem").size();
    EXPECT_EQ(cells, crate == "BigAirDrop" ? 8 : 4);

    const int empty = MergeManager::Instance().GetEmptySlotCount();
    Play("tap " + panel + "/VideoButton\nuntil-gone " + panel + "\nwait 1");
    // A big crate shows 8 cells but fills 6 slots at most. If 11 slots are empty, a big crate
    // leaves 5, a small one then 1, and the next one 0, never less.
    EXPECT_EQ(MergeManager::Instance().GetEmptySlotCount(), std::max(empty - std::min(cells, 6), 0));
  }
  EXPECT_EQ(kinds.size(), 2u);
}

// Whatever stands out over the shade reads as the field showing through, so the crate's window keeps to itself.
TEST_F(HomeBonuses, NothingOfACratePanelRisesAboveItsRibbon) {
  std::set<std::string> kinds;
  // Stops as soon as both kinds have been seen; four drops are enough for that, as in the test
  // above.
  for (int drop = 0; drop < 4 && kinds.size() < 2; ++drop) {
    const std::string crate = AwaitCrate(), panel = crate + "Panel";
    kinds.insert(crate);
    Play("tap " + crate + "\nuntil " + panel + " 1.2\nwait 1");
    const Object& bg = *FindVisible(panel + "/Bg").at(0);
    const float ribbonTop = ScreenBounds(*FindVisible(panel + "/Bg/Ribbon").at(0)).max.y;
    for (const Drawable* drawable : bg.GetAllInChildren<Drawable>()) {
      // One pixel is allowed for rounding.
      EXPECT_LE(ScreenBounds(drawable->Self()).max.y, ribbonTop + 1) << panel << " " << drawable->Self().name;
    }
    Play("tap " + panel + "/CloseButton\nuntil-gone " + panel);
  }
  EXPECT_EQ(kinds.size(), 2u);
}

TEST_F(HomeBonuses, ACrateThatIsTakenBackOpensNoPanel) {
  const std::string crate = AwaitCrate();
  // The start button is tapped straight after the crate, before its panel is up. The 2 s that
  // follow are longer than the 1.2 s in which the other tests expect a panel.
  Play("tap " + crate + "\ntap HomePanel/StartButton\nwait 2");
  EXPECT_TRUE(FindVisible(crate + "Panel").empty());
}

}  // namespace
}  // namespace tg
