/*
 * Checks the arithmetic of combat with worked numbers: shot directions, picture angles, attack
 * timing, restored health and shot sounds.
 */
#include "battle/units/combat_rules.h"

#include <gtest/gtest.h>

#include "battle/units/shot_sounds.h"

namespace tg {
namespace {

TEST(CombatRulesTest, AFanIsSymmetricAndStartsCounterClockwise) {
  EXPECT_EQ(FanDirection({1, 0}, 0, 1, 5), Vec2(1, 0));
  // Four shots 10 degrees apart fly at 15, 5, -5 and -15.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(FlightAngle(FanDirection({1, 0}, i, 4, 10)), 15 - 10 * i, 1e-3);
}

TEST(CombatRulesTest, EveryFlightHasAnAngleThatKeepsThePictureUpright) {
  // Flights to the left are turned by half a circle: (-1, -1) gives 45, not -135. No direction at
  // all gives 0.
  const std::pair<Vec2, float> cases[] = {{{1, -1}, -45}, {{-1, -1}, 45}, {{-1, 1}, -45},
                                          {{-1, 0}, 0},   {{0, 1}, 90},   {{0, 0}, 0}};
  for (const auto& [direction, degrees] : cases) EXPECT_NEAR(FlightAngle(direction), degrees, 1e-3);
}

TEST(CombatRulesTest, AnAttackLastsTheShorterOfItsClipAndItsInterval) {
  EXPECT_EQ(ClipSpeed(1, 0.5f), 2);
  // A clip shorter than its interval is not slowed down to fill it.
  EXPECT_EQ(ClipSpeed(0.4f, 1), 1);
  EXPECT_EQ(VolleySpacingMs(0.9f, 1, 0.5f, 3), 150);
  EXPECT_EQ(VolleySpacingMs(0.9f, 1, SpedUp(0.5f, true), 3), 75);
  // The clip of 0.5 seconds is shorter than the interval, so its length counts: 500 / 3 is rounded
  // to 167.
  EXPECT_EQ(VolleySpacingMs(1, 0.5f, 2, 3), 167);
}

TEST(CombatRulesTest, AHeroNeverComesHomeDeadOrOverfull) {
  // A saved 0 comes back as 300 of 1000, a negative share as full health, and anything above 1 is
  // capped.
  const std::pair<float, int> cases[] = {{0.5f, 500}, {0, 300}, {-1, 1000}, {2, 1000}};
  for (const auto& [saved, health] : cases) EXPECT_EQ(RestoredHealth(1000, saved), health) << saved;
}

TEST(CombatRulesTest, TheSecondShotSoundIsLeftToTheBeams) {
  EXPECT_EQ(ShootSoundOf("shoot2"), AudioName::射击音效1);
  EXPECT_EQ(ShootSoundOf("shoot11"), AudioName::射击音效11);
  EXPECT_EQ(ShootSoundOf(""), std::nullopt);
}

}  // namespace
}  // namespace tg
