/*
 * Builds small animated objects from template text, steps the run and looks at the pose of the arm
 * or at the events a listener heard. The listener sits on the same object as the animator, so a
 * handler can switch the clip or hide the object while events are being sent. The clip starts with
 * the object, and the frame length is chosen by each test.
 */
#include "engine/animation/animator.h"

#include "engine/scene/binder.h"
#include "support/run_test.h"
#include "support/templates.h"
#include "support/thrown.h"

namespace tg {
namespace {

struct Listener final : Component {
  void Bind(Binder& bind) override {
    for (const char* name : {"a", "b", "c"}) bind.Handler(name, [this, name] { heard += name; });
    bind.Handler("Switch", [this] { Self().Require<Animator>().Play("Turn"); });
    bind.Handler("Hide", [this] { Self().SetActive(false); });
  }

  std::string heard;
};

class AnimatorTest : public RunTest {
 protected:
  AnimatorTest() {
    Register<Animator>("Animator");
    Register<Listener>("Listener");
  }

  // The clip is played at once, beside another one named Turn.
  static Object& Playing(const std::string& clip) {
    // Turn leaves the position alone, so after a switch the arm shows whether its rest position
    // came back.
    const std::string turn = "Turn: {duration: 1, tracks: {Arm: {rotate: [[0, 0], [1, 90]]}}}";
    return TemplateOf("components: {Listener: {}, Animator: {play: It, clips: {It: " + clip + ", " + turn +
                      "}}}\nArm: {at: [10, 20], rotation: 5}")
        .Instantiate();
  }
};

TEST_F(AnimatorTest, KeysCountFromTheRestPoseWhichTheNextClipRestores) {
  Object& root = Playing("{duration: 1, tracks: {Arm: {move: [[0, 0, 0], [1, 8, -4, Linear]]}}}");
  const Object& arm = root.Child("Arm");
  CurrentRun().Step(0.25f);
  // A quarter of the way to (8, -4) is (2, -1), which is added to the rest position (10, 20).
  EXPECT_EQ(arm.AnchoredPosition(), Vec2(12, 19));
  root.Require<Animator>().Play("Turn");
  CurrentRun().Step(3);
  EXPECT_EQ(arm.AnchoredPosition(), Vec2(10, 20));
  // The rest rotation of 5 plus the last key of 90, held although the clip ended two seconds
  // earlier.
  EXPECT_EQ(arm.LocalRotation(), 95);
}

TEST_F(AnimatorTest, EachEventComesOnceARoundUnlessAHandlerHasEndedTheClip) {
  // Events at 0 and at the very end both count, so 2.25 seconds of the loop give two full rounds
  // and the a of the third. In steps of 0.375 the events at 0.1, 0.2 and 0.3 fall into one frame,
  // and b must still be dropped once Switch or Hide has run.
  const std::pair<std::string, std::string> cases[] = {
      {"{duration: 1, events: [[0, a], [0.5, b], [1, c]]}", "abc"},
      {"{duration: 1, loop: true, events: [[0, a], [0.5, b], [1, c]]}", "abcabca"},
      {"{duration: 1, events: [[0.1, a], [0.2, Switch], [0.3, b]]}", "a"},
      {"{duration: 1, events: [[0.1, a], [0.2, Hide], [0.3, b]]}", "a"}};
  // With the first step a round ends exactly with a frame, with the second in the middle of one.
  for (const float step : {0.125f, 0.375f}) {
    for (const auto& [clip, expected] : cases) {
      const Listener& listener = Playing(clip).Require<Listener>();
      // Both steps are exact in binary, so the loop ends at exactly 2.25 seconds, after 18 or 6
      // frames.
      for (float time = 0; time < 2.25f; time += step) CurrentRun().Step(step);
      EXPECT_EQ(listener.heard, expected) << clip << " in steps of " << step;
    }
  }
}

TEST_F(AnimatorTest, AClipWhoseEventsCouldNotComeInTimeIsRefused) {
  // Both faults surface while the object is being built, and the place names the line of the
  // template text that holds the clips.
  EXPECT_EQ(Thrown([] { Playing("{duration: 0}"); }), "text:1: a clip's duration must be above 0");
  EXPECT_EQ(Thrown([] { Playing("{duration: 1, events: [[2, a]]}"); }), "text:1: the event comes after the clip's end");
}

}  // namespace
}  // namespace tg
