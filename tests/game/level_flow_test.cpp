#include <gtest/gtest.h>

#include "battle/director/game_manager.h"
#include "battle/panels/fail_panel.h"
#include "battle/panels/win_panel.h"
#include "battle/units/hero.h"
#include "battle/units/monster.h"
#include "core/panels/ui_manager.h"
#include "core/values/time_utils.h"
#include "data/local_data.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "home/page/home_panel.h"
#include "playtest/player.h"
#include "playtest/sight.h"

namespace tg {
namespace {

template <class Panel>
bool Showing() {
  return UIManager::Instance().IsPanelShowing<Panel>();
}

// Starts at home, past the tutorial. The tests deal the blows themselves, so that the balance does not matter.
class LevelFlow : public testing::Test {
 protected:
  LevelFlow() {
    Prefs::SetInt("GameLevel", 6);
    Prefs::SetInt("MergeLevel", 1);
    Prefs::SetInt("BombPropGuider", 1);
    Prefs::SetString("LastSignDate", TimeUtils::GetDateToday());
    Prefs::SetString("LastOnLineTime", "1741482300");
    Await("HomePanel");
    player.Wait(3);
  }

  static GameManager& Director() { return GameManager::Instance(); }
  static void StartLevel() { UIManager::Instance().GetShowingPanel<HomePanel>()->StartGame(); }
  static void Strike(HealthObject& target) { target.BeAttack(target.health * 10); }
  static void Click(std::string_view path) { FindVisible(path).at(0)->Require<Button>().onClick.Emit(); }

  Object& Await(std::string_view path) {
    player.WaitUntil([&] { return !FindVisible(path).empty(); }, 30);
    return *FindVisible(path).at(0);
  }
  bool ClearWavesUntil(const std::function<bool()>& done) {
    return player.WaitUntil(
        [&] {
          for (Monster* monster : Director().GetMonsterList()) Strike(*monster);
          return done();
        },
        300);
  }
  bool Win() {
    return ClearWavesUntil([] { return Director().state == GameState::关卡结算; });
  }

  Player player;
};

TEST_F(LevelFlow, AWonLevelStaysWon) {
  StartLevel();
  ASSERT_TRUE(Win());
  Strike(*Director().player);
  player.Wait(10);
  EXPECT_TRUE(Showing<WinPanel>());
  EXPECT_FALSE(Showing<FailPanel>());
  EXPECT_EQ(LocalData::GameLevel(), 7);
}

TEST_F(LevelFlow, AHeroKilledOnTheWalkStaysDeadUntilRevived) {
  StartLevel();
  ASSERT_TRUE(player.WaitUntil([] { return Director().player->isMoving(); }, 5));
  player.Wait(2.9);
  Strike(*Director().player);
  ASSERT_TRUE(player.WaitUntil(Showing<FailPanel>, 5));
  player.Wait(2);
  EXPECT_EQ(Director().player->state, RoleState::dead);
  EXPECT_TRUE(Director().GetMonsterList().empty());

  Director().Revive();
  ASSERT_TRUE(Win());
  EXPECT_TRUE(LocalData::GetLevelCompleted(6));
}

TEST_F(LevelFlow, ALevelThatWasLeftNeverReachesIntoTheNext) {
  // While the fence folds, in the pause after it, on the walk and in the fight.
  for (double secondsIn : {0.2, 0.8, 2.5, 5.0}) {
    Director().StartGame();
    player.Wait(secondsIn);
    Director().GoToHome();
    Director().StartGame();
    player.Wait(0.9);
    EXPECT_EQ(Director().currentWave, 0) << secondsIn;
    player.Wait(2.9);
    EXPECT_EQ(Director().currentWave, 1) << secondsIn;
    EXPECT_TRUE(Director().player->isMoving()) << secondsIn;
    Director().GoToHome();
  }
}

TEST_F(LevelFlow, TheWinPanelGrantsOneBonusHoweverItIsTapped) {
  StartLevel();
  ASSERT_TRUE(Win());
  player.Wait(4);
  const int diamonds = LocalData::DiamondCount();
  Click("WinPanel/Trans_Ads2");
  Await("RewardPanel");
  player.Wait(3);
  Click("WinPanel/Trans_Reward2");
  Click("WinPanel/SkipButtonRoot");
  player.Wait(1);
  EXPECT_TRUE(FindVisible("AdCard").empty());
  EXPECT_TRUE(Showing<WinPanel>());
  player.Tap(Await("RewardPanel/ReceiveButton"));
  player.Wait(5);
  EXPECT_EQ(LocalData::DiamondCount(), diamonds + 500);
  EXPECT_FALSE(Showing<WinPanel>());
  EXPECT_TRUE(Showing<HomePanel>());
}

}  // namespace
}  // namespace tg
