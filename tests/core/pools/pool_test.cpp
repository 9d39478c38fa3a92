/*
 * Spawns copies of one small template through the shared PoolManager and checks which copy comes
 * back, in what state, and how many remain. Copies are told apart by address and by their numbered
 * names. Despawned copies queue up, and Spawn takes from the front of that queue before building
 * another. Destroy takes effect later in the frame, so some tests call Step before they count.
 */
#include "core/pools/pool_manager.h"
#include "engine/base/yaml.h"
#include "engine/tweens/tweens.h"
#include "support/run_test.h"

namespace tg {
namespace {

struct PoolTest : RunTest {
  Object& Spawn() { return *pools.Spawn(coin); }

  TemplatePtr coin = std::make_shared<Template>("Coin", ParseYaml("Glow: {}"));
  PoolManager& pools = PoolManager::Instance();
};

TEST_F(PoolTest, ReusesTheCopyThatHasWaitedLongest) {
  Object &a = Spawn(), &b = Spawn();
  EXPECT_EQ(b.name, "Coin002");
  EXPECT_EQ(b.Parent()->name, "CoinPool");
  pools.Despawn(b);
  pools.Despawn(a);
  pools.Despawn(b);
  EXPECT_TRUE(TakeLog("PoolManager couldn't find Pool for instance: Coin002"));
  EXPECT_FALSE(b.Active());

  EXPECT_EQ(pools.Spawn(coin, {1, 2, 3}, 90), &b);
  EXPECT_TRUE(b.Active());
  EXPECT_EQ(b.Position(), Vec3(1, 2, 3));
  EXPECT_EQ(b.Rotation(), 90);
  EXPECT_EQ(&Spawn(), &a);

  // Takes the copies back in the order they last went out, b and then a, so b is next again.
  pools.DeactivatePool(coin);
  EXPECT_EQ(&Spawn(), &b);
}

TEST_F(PoolTest, ACopyComesBackInPlaceWithItsOwnScaleAndWithoutItsTweens) {
  Object &copy = Spawn(), &canvas = Object::Create("Canvas");
  canvas.SetLocalScale(2);
  copy.SetParent(&canvas);
  copy.SetLocalX(5);
  tween::MoveX(copy.Child("Glow"), 9, 1).Then([] { ADD_FAILURE() << "It outlived the hand-back"; });
  pools.Despawn(copy);
  EXPECT_EQ(copy.Parent()->name, "CoinPool");
  EXPECT_EQ(copy.Position().x, 10);
  EXPECT_EQ(copy.LocalScale(), Vec2(1));
  Spawn();
  // Outlasts the one-second tween while the copy is active again, so a surviving tween would
  // finish and fail the test.
  Wait(2);
}

TEST_F(PoolTest, DestroyedCopiesLeaveThePool) {
  Object &panel = Object::Create("Panel"), &cell = Spawn(), &rescued = Spawn(), &waiting = Spawn();
  const Pool& pool = *pools.GetPool(cell);
  cell.SetParent(&panel);
  rescued.SetParent(&panel);
  pools.Despawn(waiting);
  waiting.Destroy();
  panel.Destroy();
  // The panel is already marked for destruction, but handing the copy back in the same frame moves
  // it out and saves it.
  pools.Despawn(rescued);
  EXPECT_EQ(&Spawn(), &rescued);
  Step();
  EXPECT_EQ(pool.totalCount(), 1);
  pools.DeactivatePool(coin);
  EXPECT_EQ(pool.Inactive().size(), 1);
}

TEST_F(PoolTest, ACopyMayOutliveItsPool) {
  Object& stray = Spawn();
  stray.SetParent(nullptr);
  pools.DestroyPool(coin);
  Step();
  EXPECT_EQ(pools.GetPool(stray), nullptr);
  stray.Destroy();
  Step();
  EXPECT_EQ(Spawn().name, "Coin001");
}

TEST_F(PoolTest, ADelayedHandBackIsDroppedWhenTheCopyComesBackEarlier) {
  Object &late = Spawn(), &early = Spawn();
  pools.Despawn(late, 1);
  pools.Despawn(early, 1);
  pools.Despawn(early);
  Wait(0.9f);
  EXPECT_TRUE(late.Active());
  EXPECT_EQ(&Spawn(), &early);
  // Now 1.1 s have passed: late goes back, while the order given for early lapsed with its earlier
  // return.
  Wait(0.2f);
  EXPECT_FALSE(late.Active());
  EXPECT_TRUE(early.Active());
}

TEST_F(PoolTest, PreloadsLimitsAndTrims) {
  pools.CreatePool(coin, 2, true, 5);
  Object& first = Spawn();
  Pool& pool = *pools.GetPool(first);
  EXPECT_EQ(pool.totalCount(), 2);
  for (int i = 0; i < 4; ++i) Spawn();
  EXPECT_EQ(pools.Spawn(coin), nullptr);

  pools.DeactivatePool(coin);
  pool.DestroyCount(1);
  EXPECT_EQ(pool.totalCount(), 4);
  // Passing true keeps the preloaded number, 2 of the 4, and spares those that have waited
  // longest, hence first at the front.
  pools.DestroyAllInactive(true);
  Step();
  EXPECT_EQ(pool.Self().Children().size(), 2);
  EXPECT_EQ(pool.Inactive().front().Get(), &first);
  pool.DestroyCount(3);
  EXPECT_TRUE(TakeLog("Destroy Count value: 3 is greater than inactive Count: 2."));
  EXPECT_EQ(pool.totalCount(), 0);
}

}  // namespace
}  // namespace tg
