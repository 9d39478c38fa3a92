/*
 * Plays the opening levels by script and checks that a guide neither traps the player nor leaves
 * game time stopped. The fixture brings a new player to the shoot guide, which sets the time scale
 * to 0; tests then end that guide, or the bomb guide after it, by different routes and expect a
 * scale of 1. The last two tests start at level 2 with the buy and merge guides, and look at
 * reported events and reachable controls.
 */
#include "battle/director/game_manager.h"
#include "battle/panels/game_panel.h"
#include "core/events/event_center.h"
#include "core/events/game_event.h"
#include "engine/bridge/device_info.h"
#include "engine/bridge/native_class.h"
#include "engine/run/time.h"
#include "game_test.h"
#include "services/sdk/define.h"

namespace tg {
namespace {

// Whatever befalls a guide, the player gets out of it and game time runs again.
class Tutorial : public GameTest {
 protected:
  void StartFirstLevel() { Play("until FirstStartGuider\nwait 1\ntap HomePanel/StartButton"); }
  void ReachShootGuide() {
    StartFirstLevel();
    Play("until ShootButtonGuider\nwait 1");
    // Without a scale of 0 here, the later checks for 1 would pass even if the guide had not held
    // time at all.
    ASSERT_EQ(Time::Scale(), 0);
  }
};

TEST_F(Tutorial, TimeRunsAgainWhenTheLevelEndsUnderAGuide) {
  ReachShootGuide();
  GameManager::Instance().GoToHome();
  Play("until FirstStartGuider\nwait 1");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Tutorial, TheShootGuideGivesUpWithoutEnergy) {
  ReachShootGuide();
  GameManager::Instance().energy = 0;
  Play("until-gone ShootButtonGuider 1");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Tutorial, TheBombGuideGivesUpWhenNoBombCanBeThrown) {
  ReachShootGuide();
  Play("hold GamePanel/ShootButton\nwait 0.5\nrelease\nuntil BombPropGuider 120\nwait 1");
  ASSERT_EQ(Time::Scale(), 0);
  // The guide waits for a bomb to be thrown, so once props are disabled it has to end by itself.
  EventCenter::Broadcast(GameEvent::禁用道具);
  Play("until-gone BombPropGuider 1");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Tutorial, TheOfflineNoticeClearsOverAGuideThatHoldsTime) {
  StartFirstLevel();
  DeviceInfo::Current().online = false;
  Play("until UnlinePanel\nuntil ShootButtonGuider\nwait 2");
  EXPECT_FALSE(FindReachable("GamePanel/ShootButton"));

  DeviceInfo::Current().online = true;
  Play("until-gone UnlinePanel 2\nhold GamePanel/ShootButton\nuntil-gone ShootButtonGuider 1");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Tutorial, TheBuyGuideReportsThatItWasShownAndTapped) {
  std::string events;
  // The first argument is the event's name and the second its details; filtering on the details
  // keeps unrelated events out of the expected order.
  DefineNativeClass(Define::AndroidClassName).methods["onNewEvent"] = [&](const NativeArgs& args) {
    if (std::get<std::string>(args.at(1)).find("引导购买棋子") != std::string::npos)
      events += std::get<std::string>(args[0]) + " ";
    return NativeValue();
  };
  Play("set GameLevel 2\nuntil BuyButtonGuider\nwait 1\ntap HomePanel/BuyButton\nuntil MergeGuider");
  EXPECT_EQ(events, "element_show element_use ");
}

TEST_F(Tutorial, AGuideLeavesOnlyItsControlsWithinReach) {
  Play("set GameLevel 2\nuntil BuyButtonGuider\nwait 1");
  EXPECT_EQ(ReachableControls(), FindVisible("HomePanel/BuyButton"));
  Play("tap HomePanel/BuyButton\nuntil MergeGuider\nwait 1");
  const std::vector slots{FindVisible("MergeSlotRoot/Slot0").at(0), FindVisible("MergeSlotRoot/Slot1").at(0)};
  EXPECT_EQ(ReachableControls(), slots);

  // The shade also keeps a drop from the trash.
  player.Press(ScreenCenter(*slots[0]));
  player.MoveTo(ScreenCenter(*FindVisible("HomePanel/Trash").at(0)), 10);
  player.Release();
  // Merging both slots still works, which shows that the unit dragged to the trash was not lost.
  Play("drag MergeSlotRoot/Slot1 MergeSlotRoot/Slot0\nuntil NewMergePanel 1");
}

}  // namespace
}  // namespace tg
