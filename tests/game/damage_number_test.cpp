#include "arena.h"
#include "battle/effects/floating_texts.h"
#include "engine/text/text.h"

namespace tg {
namespace {

class DamageNumbers : public Arena {
 protected:
  static std::vector<DamageNumber*> Numbers() { return Game().effectRoot->GetAllInChildren<DamageNumber>(); }
  static Vec2 Seen(const DamageNumber& number) {
    return Vec2(number.Self().GetInChildren<Text>()->Self().Position()) - Vec2(Game().effectRoot->Position());
  }
};

// Every number of a volley takes the same path from 3 above the hit, whatever else is on the screen, and is gone when
// it has faded.
TEST_F(DamageNumbers, AVolleyRisesFromAboveTheHitAlongOnePath) {
  Monster& monster = Spawn("Blob", {9, 7});
  const Vec2 hit(monster.Self().LocalPosition());
  for (const bool isCrit : {false, true, false}) monster.BeAttack(300, 0, isCrit);
  ASSERT_EQ(Numbers().size(), 3u);
  EXPECT_EQ(Numbers()[0]->Self().GetInChildren<Text>()->GetText(), "300");

  struct Moment {
    double at;
    Vec2 place;
    float scale;
  };
  double now = 0;
  for (const auto& [at, place, scale] : {Moment{0, {0, 3}, 1}, {0.2, {1.8f, 5.7f}, 2}, {0.48, {2, 6}, 0.2f}}) {
    SCOPED_TRACE(at);
    player.Wait(at - now);
    now = at;
    for (const DamageNumber* number : Numbers()) {
      EXPECT_LT(Distance(Seen(*number), hit + place), 0.25f);
      EXPECT_NEAR(number->Self().LocalScale().x, scale, 0.2f);
    }
  }
  player.Wait(0.1);
  EXPECT_TRUE(Numbers().empty());
}

}  // namespace
}  // namespace tg
