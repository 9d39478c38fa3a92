/*
 * Shots are fired straight from the hero at standing monsters, and the damage is read off once the
 * effects are back in their pools. Waiting for the empty effect root first means that no bullet or
 * blast can still add to the result. The loot test checks instead that a reward is booked on
 * arrival and not at launch.
 */
#include "battle/units/bullet.h"

#include "arena.h"
#include "battle/effects/effect_factory.h"
#include "core/panels/ui_manager.h"

namespace tg {
namespace {

constexpr int kCork = 1, kCherryBomb = 5, kCannonball = 20;

class BulletTest : public Arena {
 protected:
  // It changes the hero's own bullet and push for later shots too. Without a push the monsters
  // stay where the test put them.
  static void Fire(int bulletId, Vec2 from, Vec2 to, int penetration = 1) {
    TheHero().bulletId = bulletId;
    TheHero().repelRange = 0;
    TheHero().SpawnBullets(BulletType::玩家子弹, 100, penetration, from, to, 1, 0);
  }
};

TEST_F(BulletTest, PiercesUntilItsPenetrationIsUsedUp) {
  std::vector<Monster*> row;
  for (const float x : {0, 3, 6, 9}) row.push_back(&Spawn("Blob", {x, 1}));
  // The first monster uses up no penetration and the others one each. A penetration of 2 thus
  // hurts the first three and leaves the fourth untouched.
  for (Monster* monster : row) monster->antiPenerate = monster == row[0] ? 0 : 1;
  Fire(kCork, {-3, 2}, {9, 2}, 2);
  ASSERT_TRUE(EffectsEnd());
  for (const Monster* monster : row) EXPECT_NEAR(Lost(*monster), monster == row[3] ? 0 : 100, 6);
}

TEST_F(BulletTest, ABlastHurtsItsVictimAndTheNeighboursOnceEach) {
  Monster &victim = Spawn("Blob", {3, 1}), &neighbour = Spawn("Blob", {4, 3}), &far = Spawn("Blob", {9, 7});
  Fire(kCherryBomb, {-3, 2}, {3, 2});
  ASSERT_TRUE(EffectsEnd());
  // About 100 and not 200: the monster that was hit must not be hurt again by the blast around it.
  EXPECT_NEAR(Lost(victim), 100, 6);
  EXPECT_NEAR(Lost(neighbour), 100, 6);
  EXPECT_EQ(Lost(far), 0);
}

TEST_F(BulletTest, AFallingShotHurtsOnlyWhenItLands) {
  Monster& monster = Spawn("Blob", {3, 1});
  Fire(kCannonball, {-3, 2}, {3, 2});
  // The shot is still in the air here, although it was aimed at the monster from the start.
  player.Wait(0.45);
  EXPECT_EQ(Lost(monster), 0);
  ASSERT_TRUE(EffectsEnd());
  EXPECT_NEAR(Lost(monster), 100, 6);
}

TEST_F(BulletTest, ReturnsToItsPoolWhicheverWayItFliesOrIfItStandsStill) {
  // The last target equals the start, which gives a shot without a direction. It too has to end,
  // or it would never leave the effect root.
  for (const Vec2& to : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(0, 0)}) Fire(kCork, {0, 0}, to);
  ASSERT_EQ(Game().effectRoot->Children().size(), 5);
  EXPECT_TRUE(EffectsEnd());
}

using LootTest = Arena;

TEST_F(LootTest, IsCreditedWhenItReachesItsBar) {
  const int diamonds = LocalData::DiamondCount();
  const Vec3 start = UIManager::Instance().Self().Position();
  EffectFactory::SpawnUIFlyItem(RewardType::钻石, FlyItemType::多个, 500, start);
  const Object& item = UIManager::Instance().Self().Child("UIFlyRoot/UIFlyItem");
  EXPECT_LT(Distance(item.Position(), start), 1);
  EffectFactory::SpawnGameFlyItem(RewardType::金币, FlyItemType::单个, 90, {});
  Game().currentWave = 1;  // Too late for that coin to count towards the level.
  // The flight ends between 0.7 and 1.2 seconds, so the first check still sees the old count and
  // the second one the full 500.
  player.Wait(0.7);
  EXPECT_EQ(LocalData::DiamondCount(), diamonds);
  player.Wait(0.5);
  EXPECT_EQ(LocalData::DiamondCount(), diamonds + 500);
  EXPECT_LT(Distance(item.Position(), UIManager::Instance().DiamondRoot().Child("Bg/FlyPoint").Position()), 1);
  EXPECT_EQ(Game().gamingCoins, 0);
}

}  // namespace
}  // namespace tg
