/*
 * Runs fights in the arena with monsters placed by hand and checks how the hero picks targets,
 * spends energy, deals blows, takes them, dies and comes back. UseHero puts a hero of the wanted
 * level in place and Spawn sets the field; after that the tests either let time run through the
 * player or call the hero's own methods, and then read its state, its losses and the effects in
 * the scene. Fields such as damage and attackRange have to be set after UseHero, on the hero it
 * returns.
 */
#include "arena.h"
#include "battle/panels/fail_panel.h"
#include "battle/units/bullet.h"
#include "battle/units/strikers.h"
#include "core/panels/ui_manager.h"
#include "data/game_constant.h"

namespace tg {
namespace {

class HeroTest : public Arena {
 protected:
  static bool FailShows() { return UIManager::Instance().IsPanelShowing<FailPanel>(); }
};

TEST_F(HeroTest, EveryHeroWinsAFightAndLeavesNothingBehind) {
  for (int unitLevel = 1; unitLevel <= GameConstant::MaxMergeLevel(); ++unitLevel) {
    SCOPED_TRACE(unitLevel);
    // The levels share one arena, so whatever a fight leaves in the air would reach the next one;
    // hence the wait for the effects to end.
    UseHero(unitLevel).damage = 400;
    Spawn("Blob", {10, 8}, 1.5f);
    Spawn("Mite", {10, -2}, 1.5f);
    Spawn("Bat", {-3, 4}, 1.5f);
    Spawn("Spitter", {6, 23}, 1.5f);
    ASSERT_TRUE(FieldClears(25));
    ASSERT_TRUE(TheHero().IsAlive());
    ASSERT_TRUE(EffectsEnd());
  }
}

TEST_F(HeroTest, AimsAtTheNearestLandedMonsterAndTheOlderOfTwo) {
  Spawn("Blob", {4, 1});
  // This Blob and the next lie 3 above and 3 below the height y = 1, equally far from a hero at
  // that height, so only the order of spawning decides between them.
  Monster& older = Spawn("Blob", {2, 4});
  Spawn("Blob", {2, -2});
  Spawn("Blob", {0, 1}).Droping = true;
  UseHero(1);
  player.Step();
  EXPECT_EQ(TheHero().attackTarget.Get(), &older);
}

TEST_F(HeroTest, TheShootButtonFiresAtNothingUntilTheEnergyIsSpent) {
  Game().shootButtonTouchDown = true;
  player.Wait(2);
  EXPECT_NEAR(Game().energy, 50, 1);
  EXPECT_EQ(TheHero().state, RoleState::attack);
  // With free energy for 1 s, holding the button for 0.9 s costs nothing. The next 3.5 s outlast
  // the remaining 0.1 s and the 50 that is left.
  Game().freeEnergyTime = 1;
  player.Wait(0.9);
  EXPECT_NEAR(Game().energy, 50, 1);
  player.Wait(3.5);
  EXPECT_EQ(Game().energy, 0);
  EXPECT_EQ(TheHero().state, RoleState::idle);
  Game().shootButtonTouchDown = false;
  player.Wait(1);
  EXPECT_NEAR(Game().energy, 50, 1);
}

TEST_F(HeroTest, VolleysStopWhenTheAttackDoes) {
  Hero& hero = UseHero(7);  // It has two muzzles.
  hero.bulletNumberV = hero.bulletNumberH = 3;
  hero.attackRange = 15;
  Spawn("Blob", {8, 1});
  ASSERT_TRUE(player.WaitUntil([] { return !Scene::Current().FindAll<Bullet>().empty(); }, 1));
  hero.Move();
  player.Wait(0.2);
  // Two muzzles times three bullets make 6, a single volley; another one after Move would raise
  // the count.
  EXPECT_EQ(Scene::Current().FindAll<Bullet>().size(), 6);
}

TEST_F(HeroTest, StrikersTakeDifferentMonstersAndABeamTakesAllInReach) {
  Monster &near = Spawn("Shield", {0, 1}), &other = Spawn("Shield", {3, -2}), &far = Spawn("Shield", {30, 1});
  UseHero(8).bulletNumberV = 3;
  player.Step();
  std::vector<Monster*> victims;
  for (const Plane* striker : Scene::Current().FindAll<Plane>()) victims.push_back(striker->monster);
  // Three strikers find two monsters in reach, so the third has none. The order in which the scene
  // lists them does not matter.
  const std::vector<Monster*> expected{&near, &other, nullptr};
  EXPECT_TRUE(std::ranges::is_permutation(victims, expected));

  TheHero().Move();
  ASSERT_TRUE(EffectsEnd());
  EXPECT_NEAR(Lost(near), 100, 6);
  // Both are put back to 1000 so that the beam's damage is counted apart from the strikers'.
  near.health = other.health = 1000;
  UseHero(6);
  player.Wait(1);
  EXPECT_NEAR(Lost(near), 200, 11);
  EXPECT_NEAR(Lost(other), 200, 11);
  EXPECT_EQ(Lost(far), 0);
}

TEST_F(HeroTest, DefenceSoftensBlowsAndTheHealthIsSaved) {
  Game().talentAdditionValueData.defenseValue = 25;
  TheHero().BeAttack(2000);
  // A defence of 25 takes a quarter off the blow: 2000 becomes 1500. The 1500 that is left is half
  // of 3000, hence the saved ratio of 0.5.
  EXPECT_EQ(TheHero().health, 1500);
  EXPECT_EQ(LocalData::PlayerHealthRatio(), 0.5f);
}

TEST_F(HeroTest, NothingHurtsItOnceTheLevelIsWon) {
  Game().state = GameState::关卡结算;
  TheHero().BeAttack(1000000);
  player.Wait(3);
  EXPECT_EQ(Lost(TheHero()), 0);
  EXPECT_FALSE(FailShows());
}

TEST_F(HeroTest, TheEndOfAWalkDoesNotRaiseTheDead) {
  TheHero().Move();
  TheHero().BeAttack(1000000);
  // This is the call that ends a walk; on a dead hero it must change nothing, or the fail panel
  // would not come.
  TheHero().Idle();
  ASSERT_TRUE(player.WaitUntil(FailShows, 3));
  TheHero().Revive(true);
  EXPECT_EQ(Game().state, GameState::战斗);
  EXPECT_EQ(TheHero().state, RoleState::idle);
  EXPECT_EQ(Lost(TheHero()), 0);
}

}  // namespace
}  // namespace tg
