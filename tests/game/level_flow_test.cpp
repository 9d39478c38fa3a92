/*
 * Plays whole levels from the home page to the win or fail panel and back, and checks that what
 * belongs to one stage does not leak into the next: routines, sounds, shots, panels and reports.
 * The fixture brings the game to the home page; the tests then start a level either through the
 * page with StartLevel or straight from the director, and kill monsters or the hero with blows far
 * above their health. Time moves only through the player, so the checks made right after a direct
 * call see its immediate effect.
 */
#include <gmock/gmock.h>

#include "battle/controls/prop.h"
#include "battle/director/game_manager.h"
#include "battle/effects/effect_factory.h"
#include "battle/home_link.h"
#include "battle/panels/fail_panel.h"
#include "battle/panels/game_panel.h"
#include "battle/panels/win_panel.h"
#include "battle/units/bullet.h"
#include "battle/units/hero.h"
#include "battle/units/monster.h"
#include "core/panels/ui_manager.h"
#include "core/sound/audio_manager.h"
#include "core/values/time_utils.h"
#include "data/local_data.h"
#include "engine/particles/particle_system.h"
#include "engine/prefs/prefs.h"
#include "engine/run/time.h"
#include "engine/ui/button.h"
#include "home/chest/chest_stock.h"
#include "home/page/home_panel.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/sight.h"
#include "support/journal_reader.h"

namespace tg {
namespace {

using testing::HasSubstr;

template <class Panel>
bool Showing() {
  return UIManager::Instance().IsPanelShowing<Panel>();
}

// Starts at home, past the tutorial. The tests deal the blows themselves, so that the balance does not matter.
class LevelFlow : public testing::Test {
 protected:
  LevelFlow() {
    // The prefs are written before the first Await, which is what runs the game up to the home
    // page, so the start already finds them.
    Prefs::SetInt("GameLevel", 6);
    Prefs::SetInt("MergeLevel", 1);
    Prefs::SetInt("BombPropGuider", 1);
    Prefs::SetString("LastSignDate", TimeUtils::GetDateToday());
    Prefs::SetString("LastOnLineTime", "1741482300");
    Await("HomePanel");
    player.Wait(3);
  }

  static GameManager& Director() { return GameManager::Instance(); }
  // Needs the home page to be showing, as it goes through its panel; the tests that call StartGame
  // on the director do without it.
  static void StartLevel() { UIManager::Instance().GetShowingPanel<HomePanel>()->StartGame(); }
  // Ten times the health that is left, so that a defence which takes off a part of the blow does
  // not save the target.
  static void Strike(HealthObject& target) { target.BeAttack(target.health * 10); }
  // Fires the button's event without a touch, so it also reaches a button that lies under another
  // panel.
  static void Click(std::string_view path) { FindVisible(path).at(0)->Require<Button>().onClick.Emit(); }

  Object& Await(std::string_view path) {
    player.WaitUntil([&] { return !FindVisible(path).empty(); }, 30);
    // If nothing came within the 30 s, at() throws and the test fails here.
    return *FindVisible(path).at(0);
  }
  bool ClearWavesUntil(const std::function<bool()>& done) {
    return player.WaitUntil(
        [&] {
          // The blows fall at each check, before the condition is asked, so new waves die as they
          // appear.
          for (Monster* monster : Director().GetMonsterList()) Strike(*monster);
          return done();
        },
        300);
  }
  bool Win() {
    // The state changes before the win panel is up; tests that need the panel wait for it, and
    // others use the gap.
    return ClearWavesUntil([] { return Director().state == GameState::关卡结算; });
  }
  void StartFighting() {
    StartLevel();
    // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
    ASSERT_TRUE(player.WaitUntil([] { return !Director().GetMonsterList().empty(); }, 10));
  }

  // As a member it is built before the body of the fixture's constructor, which needs it.
  Player player;
};

TEST_F(LevelFlow, AWonLevelStaysWon) {
  StartLevel();
  ASSERT_TRUE(Win());
  // A blow to the hero after the win must neither bring the fail panel nor keep the level from
  // going up from 6 to 7.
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
  // Gives the rest of the level's opening time to reach the dead hero; it must neither stand him
  // up nor send monsters.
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
    // Wave 1 begins between 0.9 s and 3.8 s after a start. A first start left after 0.8 s but
    // still running would be 1.7 s old here and could bring the wave too soon.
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
  // Read once the win panel is up, so that the difference at the end is the bonus alone.
  const int diamonds = LocalData::DiamondCount();
  Click("WinPanel/Trans_Ads2");
  Await("RewardPanel");
  player.Wait(3);
  // Both buttons lie under the reward panel. Neither may start a video, grant a second bonus or
  // close the win panel.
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

// Notes, at the moment the panel closes, whether the loss has been reported and whether the director is home yet.
Routine NoteTheClose(Completion closed, JournalReader* journal, std::string* noted) {
  co_await closed;
  for (const std::string& line : journal->Take()) *noted += line.find("\"game_fail\"") != line.npos ? "reported " : "";
  *noted += GameManager::Instance().state == GameState::主界面 ? "home" : "in the field";
}

TEST_F(LevelFlow, GivingUpReportsTheLossBeforeThePanelClosesAndThenGoesHomeHurt) {
  StartFighting();
  Strike(*Director().player);
  Object& skip = Await("FailPanel/SkipButton");
  JournalReader journal(tg::Run::Current().Setup().dataDir);
  // Throws away what was written so far, so that the routine finds only lines that come after
  // this.
  journal.Take();
  std::string noted;
  // Has to wait on the panel before the click, since the panel closes within it. The routine
  // writes to locals of this test, which live long enough because it ends during the click.
  Launch(WholeRun(), NoteTheClose(UIManager::Instance().GetShowingPanel<FailPanel>()->IsClosed(), &journal, &noted));
  skip.Require<Button>().onClick.Emit();
  // No frame passes between the click and these checks: the report, the close and the way home all
  // happen inside it, in that order.
  EXPECT_EQ(noted, "reported in the field");
  EXPECT_EQ(Director().state, GameState::主界面);
  EXPECT_TRUE(Director().player->IsAlive());
  EXPECT_LT(Director().player->health, Director().player->maxHp);
}

TEST_F(LevelFlow, ReportsEachWaveAndWhetherTheLevelWasWonBefore) {
  JournalReader journal(tg::Run::Current().Setup().dataDir);
  // The same level is won twice: the first report must carry the first text and the second the
  // other.
  for (const char* passType : {"一次通过", "多次通过"}) {
    Director().StartGame();
    ASSERT_TRUE(Win());
    std::vector<std::string> sent;
    for (const std::string& line : journal.Take()) {
      if (line.find("\"game_") != line.npos && line.find("publisher") != line.npos) sent.push_back(line);
    }
    // One line for the start, one for each wave and one for the end: a level of 3 waves gives 5.
    ASSERT_EQ(sent.size(), 2 + Director().currentWave);
    EXPECT_THAT(sent.front(), HasSubstr("game_start"));
    EXPECT_THAT(sent.back(), AllOf(HasSubstr("game_complete"), HasSubstr(passType)));
    Director().GoToHome();  // Before the win panel can advance the level.
  }
}

TEST_F(LevelFlow, CountdownsThatLandExactlyOnZeroEnd) {
  LocalData::SetPropCount(PropType::能量电池, 1);
  StartFighting();
  Director().player->immuneHurt = true;
  Director().player->attackRange = 0;
  Time::SetScale(15);
  player.Step();
  // A frame of 1/60 s at scale 15 is a quarter of a second, which a float holds exactly.
  // Countdowns in whole seconds therefore reach zero itself and do not pass below it, so a test
  // for less than zero would never end them.
  ASSERT_EQ(Time::Delta(), 0.25f);

  Prop& button = Director().gamePanel->PropButton(PropType::能量电池);
  button.OnClick();
  // 19 steps make 4.75 s and the 20th makes 5, when the button is free again. 12 more make 8 s,
  // when the free energy is gone and its sound has to stop.
  player.Step(19);
  EXPECT_FALSE(button.CanUse());
  player.Step();
  EXPECT_TRUE(button.CanUse());
  EXPECT_TRUE(AudioManager::IsPlaying(AudioName::能量电池));
  player.Step(12);
  EXPECT_EQ(Director().freeEnergyTime, 0);
  EXPECT_TRUE(player.WaitUntil([] { return !AudioManager::IsPlaying(AudioName::能量电池); }, 1));

  Director().player->Dead();
  player.Step(60);
  EXPECT_FALSE(FindVisible("FailPanel/SkipButton").empty());
}

TEST_F(LevelFlow, HumsStopHoweverTheFightEnds) {
  const auto changeHero = [](int unitLevel) {
    LocalData::SetMergeLevel(unitLevel);
    Director().ChangeHomePlayer();
  };
  const auto humming = [](AudioName sound) { return AudioManager::GetPlayingAudioObjectsCount(sound, false); };
  const std::pair<const char*, Callback> endings[] = {{"leaving", [] { Director().GoToHome(); }},
                                                      {"a new hero", [&] { changeHero(1); }},
                                                      {"death", [] { Director().player->Dead(); }}};
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    // An earlier ending may have left the game in the field, and StartFighting needs the home
    // page.
    Director().GoToHome();
    changeHero(6);  // It has a beam.
    StartFighting();
    Director().shootButtonTouchDown = true;
    // Using a prop again while it still works must not add a second hum.
    for (int twice = 0; twice < 2; ++twice) {
      Director().UseProp(PropType::医疗包);
      Director().UseProp(PropType::能量电池);
      player.Wait(0.2);
    }
    for (AudioName sound : {AudioName::医疗包, AudioName::能量电池, AudioName::射击音效2}) EXPECT_EQ(humming(sound), 1);

    // Let go before the ending, and the range is cut to zero after it, so that no new shot starts
    // the beam's sound again.
    Director().shootButtonTouchDown = false;
    end();
    // Asked of the director again, because one of the endings puts another hero in place.
    Director().player->attackRange = 0;
    player.Wait(0.5);
    EXPECT_EQ(humming(AudioName::射击音效2), 0);
    // The battery's glow stays with a living hero and goes out with a dead one.
    EXPECT_EQ(Director().player->batteryEffect->Self().ActiveSelf(), Director().player->IsAlive());
    Director().player->immuneHurt = true;
    // The battery runs out within 8 s, as the test of countdowns shows, so its hum has had time to
    // end by itself.
    player.Wait(8);
    EXPECT_EQ(humming(AudioName::医疗包) + humming(AudioName::能量电池), 0);
  }
}

TEST_F(LevelFlow, LootInTheAirArrivesButNoShotFollowsTheHeroHome) {
  StartFighting();
  player.Wait(1);
  const int chests = ChestStock::Count();
  EffectFactory::SpawnGamePackage({});
  // Time enough for the package to land. The one sent below is still in the air when the hero
  // leaves, and its chest must count all the same.
  player.Wait(1.2);
  EXPECT_EQ(ChestStock::Count(), chests + 1);

  constexpr int kSpit = 101;
  EffectFactory::SpawnGamePackage({});
  EffectFactory::SpawnBullet(BulletType::怪物子弹, kSpit, {0, 3}, {-1, 0}, 0)
      ->SetProperties(Director().player->maxHp * 2, 1, 0, 0);
  // The shot carries twice the hero's full health, so a hit after this would kill him.
  Director().GoToHome();
  player.Wait(3);
  EXPECT_EQ(ChestStock::Count(), chests + 2);
  EXPECT_TRUE(Director().player->IsAlive());
}

TEST_F(LevelFlow, APopupThatHoldsTimeGivesWayToTheResult) {
  StartLevel();
  ASSERT_TRUE(Win());
  // Input comes first in a frame, so a tap can open the shop in the very frame in which the wait for the result ends.
  home_link::OfferProp(PropType::炸弹);
  // Opened by hand to stand for the result arriving while the offer is up. The script gets home
  // only if the panel shows and its button answers.
  UIManager::Instance().OpenPanel<WinPanel>();
  PlayScript(player, "until WinPanel/SkipButtonRoot 5\ntap WinPanel/SkipButtonRoot\nuntil HomePanel 5");
}

TEST_F(LevelFlow, AnOfferLeftOpenUnderTheWinDoesNotHideItsBonus) {
  StartLevel();
  // Win() returns before the win panel comes, which leaves a moment to open the shop's offer
  // first.
  ASSERT_TRUE(Win());
  PlayScript(player, R"(tap DiamondRoot/BuyButton
      until WinPanel
      wait 3
      tap WinPanel/Trans_Ads2
      until RewardPanel/ReceiveButton
      tap RewardPanel/ReceiveButton
      until HomePanel 5)");
}

}  // namespace
}  // namespace tg
