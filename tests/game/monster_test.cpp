/*
 * Spawns monsters at chosen places and speeds, lets game time run, then compares states,
 * positions, coins and the hero's lost health with values worked out beforehand. The fixture sets
 * wave 1 and prices a monster from the current level's table, so the coin checks follow the data.
 * Waits, speeds and distances belong together: a change to one needs the others worked out again.
 */
#include "arena.h"
#include "battle/units/guard_bar.h"
#include "core/values/number_utils.h"
#include "engine/skeletons/animation_state.h"

namespace tg {
namespace {

class MonsterTest : public Arena {
 protected:
  MonsterTest() { Game().currentWave = 1; }

  static BigInt Worth(const Monster& monster) {
    return NumberUtils::LocalBigNumParse(GlobalExcelData::GetLevelConfig(Game().level)->CoinBase) * monster.coinRatio;
  }
  static int Kills() { return LocalData::GetTaskProgressCountByType(TaskType::击杀x个敌人); }
};

TEST_F(MonsterTest, EveryKindButTheRewardGooHurtsTheHeroAndPaysOnceWhenItDies) {
  for (const char* name : {"Blob", "Grump", "Dasher", "Mite", "Bucket", "Shield", "Brute", "Spike", "Spitter", "Wizard",
                           "Bat", "Chute", "Fuse", "Horned", "King", "Cannon", "Frost", "Void"}) {
    SCOPED_TRACE(name);
    // Healing before each kind makes the loss measured below the work of this monster alone.
    TheHero().AddHp(3000);
    Game().gamingCoins = 0;
    const int kills = Kills();
    Monster& monster = Spawn(name, {9, 7}, 4);
    ASSERT_TRUE(player.WaitUntil([] { return Lost(TheHero()) > 0; }, 10));
    // The blow may differ from the nominal damage by 6%: for a damage of 100, from 94 to 106.
    EXPECT_NEAR(Lost(TheHero()), monster.damage.ToInt(), monster.damage.ToInt() * 0.06);
    monster.BeAttack(5000, 1, false);
    // The push comes right after the heavy hit, and must not make the monster pay or count a
    // second time.
    monster.RepelToBornPosX(5000);
    ASSERT_TRUE(FieldClears(2) && EffectsEnd());
    EXPECT_EQ(Game().gamingCoins, Worth(monster));
    EXPECT_EQ(Kills(), kills + 1);
  }
}

TEST_F(MonsterTest, HitWhileItDropsItStillLands) {
  Monster& monster = Spawn("Chute", {4, 23});
  player.Wait(0.1);
  monster.BeAttack(1, 1.5f, false);
  // At 0.45 seconds it must still be falling, and at 0.55 it must be down. The hit's push of 1.5
  // carries the landing from x 4 to 5.5.
  player.Wait(0.35);
  EXPECT_EQ(monster.state, RoleState::drop);
  player.Wait(0.1);
  EXPECT_FALSE(monster.Droping);
  EXPECT_LT(Distance(monster.Self().LocalPosition(), {5.5f, 3}), 1e-3);
}

TEST_F(MonsterTest, TheRepelWaveThrowsBackAllButTheSteadfast) {
  Monster &light = Spawn("Blob", {9, 1}, 3), &heavy = Spawn("Brute", {9, 1}, 3);
  // At speed 3 both walk about 6 units in this time, from x 9 to about 3. The wave then returns
  // the light one to about 9, while the heavy one walks on below 3.
  player.Wait(2);
  for (Monster* monster : {&light, &heavy}) monster->RepelToBornPosX(1);
  player.Wait(0.22);
  EXPECT_NEAR(light.Self().LocalPosition().x, 9, 0.2);
  EXPECT_LT(heavy.Self().LocalPosition().x, 3);
}

TEST_F(MonsterTest, TheBarrierStopsItWhereverItComesFrom) {
  Game().guardBarRoot->Self().SetActive(true);
  for (const char* name : {"Mite", "Blob", "Bat", "Brute"}) {
    for (float y = -2; y <= 8; ++y) {
      const Monster& monster = Spawn(name, {10, y}, 8);
      // Speed 8 gives time for 20 units, enough to reach the barrier from each of the eleven
      // heights.
      player.Wait(2.5);
      EXPECT_EQ(monster.state, RoleState::attack) << name << " from " << y;
      EXPECT_NE(dynamic_cast<GuardBar*>(monster.attackTarget.Get()), nullptr);
      Game().ExitHomePage();
    }
  }
  EXPECT_EQ(Lost(TheHero()), 0);
}

TEST_F(MonsterTest, EachWalksStraightAtTheHeroThoughOthersStandInItsWay) {
  TheHero().health = TheHero().maxHp = 1'000'000;
  const Vec2 hero = TheHero().Self().Position();
  struct Walker {
    const Monster* monster;
    Vec2 from;
  };
  std::vector<Walker> walkers;
  // Three of the six places are the same, so those walkers start on top of one another.
  for (const Vec2& at : {Vec2(10, 1), Vec2(10, 1), Vec2(10, 1), Vec2(10.3f, 1.2f), Vec2(9, 6), Vec2(9, -2)}) {
    for (const char* name : {"Blob", "Mite", "Brute"}) {
      const Monster& monster = Spawn(name, at, 3);
      walkers.push_back({&monster, monster.Self().Position()});
    }
  }
  player.Wait(1.5);
  for (const auto& [monster, from] : walkers) {
    const Vec2 at = monster->Self().Position(), way = Normalized(hero - from);
    SCOPED_TRACE(monster->Self().name);
    // As the direction has length 1, this cross product is the distance from the straight line.
    // With way (-1, 0) and a drift of 0.5 in y, it is -0.5.
    EXPECT_NEAR(way.x * (at.y - from.y) - way.y * (at.x - from.x), 0, 1e-3) << "off the straight road";
    EXPECT_NEAR(Distance(at, from), 4.5f, 0.06f) << "held up by the others";  // Within a frame's step.
  }
}

TEST_F(MonsterTest, ABombShotDownFarAwayHarmsNobody) {
  Spawn("Fuse", {6, 1}).BeAttack(1000, 0, false);
  ASSERT_TRUE(FieldClears(1));
  EXPECT_EQ(Lost(TheHero()), 0);
}

TEST_F(MonsterTest, TheRewardGooPaysForEveryHitAndFleesIfItLives) {
  Monster& robbed = Spawn("Goldie", {0, 21}, 4);
  Spawn("Goldie", {0, 21}, 4);
  for (const int damage : {250, 250, 1000}) robbed.BeAttack(damage, 0, false);
  ASSERT_TRUE(FieldClears(4) && EffectsEnd());
  // The two hits of 250 pay a quarter each and the killing one pays in full. The division comes
  // first, so a worth of 10 gives 2 + 2 + 10 = 14. The second, unhurt Goldie must leave without
  // adding coins.
  EXPECT_EQ(Game().gamingCoins, Worth(robbed) / 4 * 2 + Worth(robbed));
}

TEST_F(MonsterTest, OneFromThePoolKeepsNothingOfItsLastLife) {
  Monster& first = Spawn("Chute", {4, 1});
  first.BeAttack(1000, 0, false);
  ASSERT_TRUE(FieldClears(1));
  Monster& second = Spawn("Chute", {4, 23});
  // The checks below mean something only if the pool handed back the same object, so the test
  // stops here otherwise.
  ASSERT_EQ(&first, &second);
  EXPECT_EQ(second.animationState->Tracks()[0].current.clip, nullptr);
  EXPECT_EQ(second.animationState->Tracks()[0].previous.clip, nullptr);
}

}  // namespace
}  // namespace tg
