/*
 * Counts how often a parent particle group reports that it has stopped while its child does the
 * emitting, with game time stepped by the test.
 */
#include "engine/particles/particle_system.h"

#include "engine/run/time.h"
#include "support/content.h"
#include "support/run_test.h"
#include "support/templates.h"

namespace tg {
namespace {

class ParticleSystemTest : public RunTest {
 protected:
  ParticleSystemTest() : RunTest(WithContent()) { Register<ParticleSystem>("ParticleSystem"); }

  // A group whose one member has these fields.
  ParticleSystem& Group(const std::string& fields) {
    const Template source = TemplateOf(
        "components: {ParticleSystem: {}}\n"
        "Sparks: {components: {ParticleSystem: {sprite: Ui/sparkle, " +
        fields + "}}}");
    auto& group = source.Instantiate().Require<ParticleSystem>();
    // The counter listens to the parent, whose own settings are left empty, not to Sparks.
    group.stopped.Connect(group, [this] { ++stops; });
    return group;
  }

  int stops = 0;
};

TEST_F(ParticleSystemTest, AGroupStopsOnceAPlayWhenItsLastParticleHasDied) {
  // Emission ends at 0.25 + 0.25 = 0.5 and a life lasts at most 0.5, so the end at 1.0 falls
  // between the checks at 0.9 and 1.1.
  ParticleSystem& group = Group("delay: 0.25, duration: 0.25, rate: 10, life: [0.1, 0.5]");
  Wait(0.9f);
  Time::SetScale(0);
  Wait(1);
  Time::SetScale(1);
  EXPECT_EQ(stops, 0);
  Wait(0.2f);
  EXPECT_EQ(stops, 1);

  // Handed back to a pool halfway and taken out again, it has its whole time before it.
  group.Play();
  Wait(0.6f);
  group.Self().SetActive(false);
  Wait(2);
  group.Self().SetActive(true);
  // Had the clock gone on from 0.6, the play would end within this wait.
  Wait(0.9f);
  EXPECT_EQ(stops, 1);
  Wait(3);
  EXPECT_EQ(stops, 2);
}

TEST_F(ParticleSystemTest, ALoopKeepsItsGroupGoingUntilItIsSwitchedOff) {
  ParticleSystem& group = Group("loop: true, rate: 10");
  Wait(3);
  EXPECT_EQ(stops, 0);
  group.Self().Child("Sparks").SetActive(false);
  Step();
  EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace tg
