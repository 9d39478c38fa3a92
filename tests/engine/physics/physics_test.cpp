/*
 * Moves boxes into each other in stepped frames and counts what their colliders report. The
 * fixture pairs the layers that meet, Box places one collider, and the tests connect their
 * handlers before they step.
 */
#include "engine/physics/box_collider.h"
#include "engine/scene/object.h"
#include "support/run_test.h"

namespace tg {
namespace {

class PhysicsTest : public RunTest {
 protected:
  PhysicsTest() {
    // Bullet and Wall are left unpaired, which lets a bullet pass the wall at 2.
    PhysicsLayers::Meet("Bullet", "Monster");
    PhysicsLayers::Meet("Wall", "Monster");
  }

  static BoxCollider& Box(const char* layer, float x, bool trigger, std::optional<float> speed = {}) {
    Object& object = Object::Create(layer);
    object.layer = layer;
    object.SetLocalX(x);
    // A speed of 0 still adds a body; leaving it out adds none.
    if (speed) object.Add<Body>().velocity = {*speed, 0};
    auto& box = object.Add<BoxCollider>();
    box.isTrigger = trigger;
    return box;
  }
};

TEST_F(PhysicsTest, ABulletHitsOnlyItsLayersAndNothingAfterItIsSwitchedOff) {
  BoxCollider& bullet = Box("Bullet", 0, true, 10);
  Box("Wall", 2, false);
  Box("Monster", 5, false, 0);
  Box("Monster", 5, false, 0);
  std::string hits;
  bullet.triggered.Connect(bullet, [&](BoxCollider& other) {
    hits += other.Self().name;
    bullet.Self().SetActive(false);
  });
  Wait(1);
  EXPECT_EQ(hits, "Monster");
  // Boxes 1 wide touch when their centres are 1 apart, here at x = 4; a bullet that flew on would
  // be near 10.
  EXPECT_NEAR(bullet.Self().Position().x, 4.2, 0.3);
}

TEST_F(PhysicsTest, ABulletThatFliesOnReportsEachBoxOnceAndBothSidesHearOfIt) {
  BoxCollider& bullet = Box("Bullet", 0, true, 10);
  BoxCollider& first = Box("Monster", 3, false, 0);
  Box("Monster", 3.5f, true);
  int hits = 0, heard = 0;
  bullet.triggered.Connect(bullet, [&](BoxCollider&) { ++hits; });
  first.triggered.Connect(first, [&](BoxCollider&) { ++heard; });
  Wait(1);
  EXPECT_EQ(hits, 2);
  // The two monsters overlap as well, but their layer is not paired with itself, so first hears of
  // the bullet alone.
  EXPECT_EQ(heard, 1);
}

TEST_F(PhysicsTest, ABlastReportsOnceForEachTimeItIsSwitchedOnEvenWhileItGrows) {
  BoxCollider& blast = Box("Bullet", 0, true);
  Box("Monster", 0.5f, false, 0);
  int hits = 0;
  blast.triggered.Connect(blast, [&](BoxCollider&) { ++hits; });
  Step(2);
  blast.Self().SetLocalScale(3);
  Step(2);
  EXPECT_EQ(hits, 1);
  blast.SetEnabled(false);
  blast.SetEnabled(true);
  Step();
  EXPECT_EQ(hits, 2);
  // At scale 3 the box reaches 1.5 from its centre: x is clamped from 10, while y = 1 is already
  // inside.
  EXPECT_EQ(blast.ClosestPoint({10, 1}), Vec2(1.5f, 1));
}

TEST_F(PhysicsTest, AWallStopsWhatWalksIntoIt) {
  Box("Wall", 0, false);
  BoxCollider& monster = Box("Monster", 3, false, 0);
  int bumps = 0;
  monster.collided.Connect(monster, [&](BoxCollider&) { ++bumps; });
  // 180 moves of 0.03 make 5.4, which would carry the monster from 3 to -2.4 with no wall.
  for (int frame = 0; frame < 180; ++frame) {
    monster.Self().SetLocalX(monster.Self().LocalPosition().x - 0.03f);
    Step();
  }
  EXPECT_EQ(bumps, 1);
  EXPECT_GT(monster.Self().Position().x, 0.8f);
}

}  // namespace
}  // namespace tg
