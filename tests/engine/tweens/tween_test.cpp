/*
 * Checks when tweens move their objects and run their callbacks, with frames of known length.
 * Sequences are tested for order within one long frame, loops for both clocks, and callbacks for
 * every way a tween can end: completed, killed, or stopped with its owner. The easing curves need
 * no run and are sampled directly.
 */
#include "engine/run/time.h"
#include "engine/tweens/tweens.h"
#include "support/run_test.h"

namespace tg {
namespace {

using TweenTest = RunTest;

TEST_F(TweenTest, EachPartOfASequenceStartsWhereTheLastEndedEvenInOneLongFrame) {
  Object& object = Object::Create("object");
  std::string story;
  tween::Sequence(object)
      .Append(tween::MoveX(object, 10, 1).Then([&] { story += "a"; }))
      .Join(tween::MoveY(object, 4, 0.5f))
      .Call([&] { story += "b"; })
      .Wait(1)
      .Append(tween::MoveX(object, 20, 1).With(Ease::Linear))
      .Then([&] { story += "c"; });
  // One frame of 2.5 seconds: the first move ends at 1, the wait at 2, and the second move is half
  // done. It must start from the 10 reached by then, giving 15; from the 0 at building time it
  // would give 10.
  CurrentRun().Step(2.5f);
  EXPECT_EQ(object.LocalPosition(), Vec3(15, 4, 0));
  EXPECT_EQ(story, "ab");
  Wait(0.5f);
  EXPECT_EQ(object.LocalPosition().x, 20);
  EXPECT_EQ(story, "abc");
}

TEST_F(TweenTest, LoopsAndClocks) {
  Object &game = Object::Create("game"), &real = Object::Create("real");
  tween::MoveX(game, 8, 1).With(Ease::Linear).Loops(kForever);
  tween::MoveX(real, 8, 1).With(Ease::Linear).Loops(kForever, Loop::PingPong).OnRealTime();
  Wait(1.25f);
  // After 1.25 loops of 8, the plain loop has begun again and stands at 2, while the other is on
  // its way back at 8 - 2 = 6.
  EXPECT_NEAR(game.LocalPosition().x, 2, 1e-3);
  EXPECT_NEAR(real.LocalPosition().x, 6, 1e-3);
  Time::SetScale(0);
  Wait(0.5f);
  EXPECT_NEAR(game.LocalPosition().x, 2, 1e-3);
  // Only real time went on, to 1.75 loops: 8 - 6 = 2.
  EXPECT_NEAR(real.LocalPosition().x, 2, 1e-3);
}

TEST_F(TweenTest, OnlyCompletingRunsTheCallback) {
  int calls = 0;
  const auto start = [&](Object& object) { return tween::MoveX(object, 5, 1).Then([&] { ++calls; }); };
  Object &killed = Object::Create("killed"), &completed = Object::Create("completed");
  start(Object::Create("child", &killed));
  tween::KillAllUnder(killed);
  Object& destroyed = Object::Create("destroyed");
  start(destroyed);
  destroyed.Destroy();
  const Tween tween = start(completed);
  // The second call finds the tween finished and must not run the callback again.
  tween.Complete();
  tween.Complete();
  EXPECT_EQ(completed.LocalPosition().x, 5);
  // Longer than the tweens last, so a killed one that still ran would show in `calls`.
  Wait(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ACallNeverOutlivesItsSequenceOrTheOwnerOfThat) {
  Lifetime owner;
  const Tween killed = tween::Sequence(owner);
  killed.Kill();
  killed.Call([] { ADD_FAILURE() << "after the sequence"; });
  // Both calls are due at the same moment. The first ends the owner's lifetime, so the sequence
  // has to stop before the second.
  tween::Sequence(owner).Call([&] { owner.Renew(); }).Call([] { ADD_FAILURE() << "after the owner"; });
  Step(2);
}

TEST(EaseTest, EveryCurveIsContinuous) {
  for (const auto& [name, value] : NamesOf(Ease{}).members) {
    const auto ease = static_cast<Ease>(value);
    // A thousandth of the way may change the value by at most 0.02. Ease::Step is left out because
    // it jumps by design.
    for (int i = 0; i < 1000 && ease != Ease::Step; ++i) {
      ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.02) << name << " at " << i;
    }
  }
}

}  // namespace
}  // namespace tg
