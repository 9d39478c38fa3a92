/*
 * Checks that the lucky wheel pays what it shows. One test spins until every segment has come up
 * and compares the cell under the pointer with the reward panel, one kills the game after the
 * wheel has opened and looks for the prize among the rewards owed, and one swaps the prize table
 * and reads the store's card. Results are compared by text and sprite as they stand on the screen,
 * so the wheel's angle and the reward are judged independently.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/panels/ui_manager.h"
#include "core/resources/resource_loader.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "home/rewards/reward_panel.h"
#include "home/wheel/turntable_panel.h"
#include "home/wheel/wheel_rules.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/sight.h"
#include "support/content.h"
#include "support/tables.h"

namespace tg {
namespace {

Object& Visible(const std::string& path) { return *FindVisible(path).at(0); }

// The cell whose picture is highest, since the pointer is at the top.
Object& CellUnderPointer() {
  // Compares where the icons are now, after the turn. The icon's parent is the cell, which also
  // holds the text.
  const auto height = [](const Object* icon) { return icon->Position().y; };
  return *std::ranges::max(FindVisible("TurntablePanel/RotateBg/Icon"), {}, height)->Parent();
}

TEST(LuckyWheel, EverySegmentPaysWhatItShowsUnderThePointer) {
  Player player;
  Prefs::SetInt("GameLevel", 6);
  player.WaitUntil([] { return !FindVisible("HomePanel").empty(); }, 10);
  UIManager& panels = UIManager::Instance();

  std::set<std::string> landedOn;
  // Where the wheel stops is a matter of chance, so it spins until all segments have been met,
  // with a limit of 500 so that a segment that never comes fails the test instead of hanging it.
  for (int spin = 0; spin < 500 && landedOn.size() < kWheelSegments; ++spin) {
    // Written anew before each opening, so that the spin before does not count against this one.
    Prefs::SetString("LastTurntableDate", "0");
    auto& wheel = *panels.OpenPanel<TurntablePanel>();
    player.Wait(0.5);
    const float before = Visible("TurntablePanel/RotateBg").LocalRotation();
    wheel.OnClickRotateCompleted();
    // The angle falls as the wheel turns and is not wrapped, so it is compared with the angle
    // before this spin: more than 20 turns, or 7200 degrees, each time.
    EXPECT_LT(Visible("TurntablePanel/RotateBg").LocalRotation(), before - 20 * 360) << "a later spin turns as far";

    const Object& cell = CellUnderPointer();
    EXPECT_EQ(TextOf(cell), TextOf(Visible("RewardPanel/SingleRewardDesc"))) << cell.name;
    EXPECT_EQ(cell.GetInChildren<Image>()->sprite, Visible("RewardPanel/SingleRewardImage").Require<Image>().sprite);
    landedOn.insert(cell.name);
    panels.ClosePanel<RewardPanel>();
    player.Step();
  }
  EXPECT_EQ(landedOn.size(), kWheelSegments);
}

TEST(LuckyWheel, ASpinCutShortByAKillIsPaidAtTheNextStart) {
  Player player;
  PlayScript(player, "set GameLevel 3\nset UnlockBatteryProp 1\nset LastOnLineTime \"9999999999\"\nuntil HomePanel");
  // Nothing may be owed beforehand, or the single entry at the end would prove nothing.
  ASSERT_TRUE(LocalData::GetLostRewardDatas().empty());
  UIManager::Instance().OpenPanel<TurntablePanel>();
  // Stops at the loading panel, where the prize is still listed as owed.
  PlayScript(player, "wait 2\nrestart\nuntil LoadingPanel");
  EXPECT_EQ(LocalData::GetLostRewardDatas().size(), 1u);
}

TEST(LuckyWheel, TheStoreCardShowsThePrizesOfTheTable) {
  Player player(WithContent());
  std::vector<TurntableConfigExcelItem> rows;
  // Segment n gets a prize of level n, so the cells differ and one that shows its neighbour's
  // prize is noticed.
  for (int segment = 1; segment <= kWheelSegments; ++segment) rows.push_back({{}, segment, "", 6, segment, 0.125f});
  // The table is replaced before the first script runs the start, so the store's card is built
  // from these rows.
  UseTable<TurntableConfigExcelData>(rows);
  PlayScript(player, "set GameLevel 6\nset LastSignDate \"2025-3-9\"\nset LastOnLineTime \"9999999999\"");
  PlayScript(player, "until-gone LoadingPanel\ntap StoreButton\nexpect FreeAmountText x200");
  for (int segment = 1; segment <= kWheelSegments; ++segment) {
    EXPECT_EQ(Visible(fmt::format("StorePanel/Cell{}/Icon", segment)).Require<Image>().sprite,
              ResourceLoader::LoadHeroHeaderByLevel(segment));
  }
}

}  // namespace
}  // namespace tg
