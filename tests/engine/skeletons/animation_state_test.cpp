/*
 * Plays two tiny clips and checks the signals and the pose that come of them. The four signals
 * write into one string, with + for started, - for ended, = for completed and ! for an event, so
 * their order can be compared. Hand() builds a fresh pose on each call, so its result depends on
 * the state's tracks alone.
 */
#include "engine/base/yaml.h"
#include "engine/skeletons/skeleton_pose.h"
#include "support/run_test.h"

namespace tg {
namespace {

class AnimationStateTest : public RunTest {
 protected:
  AnimationStateTest() {
    state.started.Connect(WholeRun(), [this](const std::string& name) { story += "+" + name + " "; });
    state.ended.Connect(WholeRun(), [this](const std::string& name) { story += "-" + name + " "; });
    state.completed.Connect(WholeRun(), [this](const std::string& name) { story += "=" + name + " "; });
    state.event.Connect(WholeRun(), [this](const std::string& name) { story += "!" + name + " "; });
  }

  Vec2 Hand() {
    SkeletonPose pose;
    pose.Update(data, state);
    return pose.Bone(data.FindBone("hand")).origin;
  }

  const SkeletonData data{ParseYaml(R"(
    bones: {root: {}, hand: {parent: root, at: [10, 0]}}
    slots: {}
    clips:
      walk: {duration: 1, events: [[0, step]], bones: {root: {move: [[0, 0, 0], [1, 0, 8, Linear]]}}}
      attack: {duration: 1, events: [[0.5, hit]], bones: {hand: {move: [[0, 5, 0]]}}})")};
  // These refer into `data`, which must therefore be declared before them.
  const SkeletonData::Clip &walk = *data.FindClip("walk"), &attack = *data.FindClip("attack");
  AnimationState state;
  std::string story;
};

TEST_F(AnimationStateTest, ALongFrameLosesNoEventAndAFinishedClipCompletesOnce) {
  state.SetAnimation(0, walk, true);
  state.Advance(2.5f);
  state.SetAnimation(0, attack, false);
  state.timeScale = 4;
  // At four times the speed this frame covers 4 seconds of a 1-second clip, yet hit and completion
  // come once, and the next frame adds nothing.
  state.Advance(1);
  state.Advance(1);
  EXPECT_EQ(story, "+walk !step =walk !step =walk !step -walk +attack !hit =attack ");
}

TEST_F(AnimationStateTest, AClipThatItsOwnEventReplacesDoesNotComplete) {
  // The fixture's listener was connected first, so "!hit" is written before the replacement. The
  // rest of the frame is not spent on the new walk, or its step event would appear too.
  state.event.Connect(WholeRun(), [this](const std::string&) { state.SetAnimation(0, walk, true); });
  state.SetAnimation(0, attack, false);
  state.Advance(2);
  EXPECT_EQ(story, "+attack !hit -attack +walk ");
}

TEST_F(AnimationStateTest, TheSecondTrackOverridesOnlyWhatItKeysAndFadesOut) {
  state.SetAnimation(0, walk, true);
  state.SetAnimation(1, attack, false);
  state.Advance(0.5f);
  // walk lifts the root by 8 * 0.5 = 4, and attack adds 5 to the hand's 10.
  EXPECT_EQ(Hand(), Vec2(15, 4));
  state.SetEmptyAnimation(1, 0.5f);
  state.Advance(0.25f);
  // walk has reached 8 * 0.75 = 6, and attack is half faded: 10 + 5 / 2 = 12.5.
  EXPECT_EQ(Hand(), Vec2(12.5f, 6));
  state.ClearTracks();
  EXPECT_EQ(Hand(), Vec2(10, 0));
}

}  // namespace
}  // namespace tg
