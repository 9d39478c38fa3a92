/*
 * Runs coroutines on stepped game time and checks when they resume, end or fail; Story appends
 * each stage it reaches to a string that the test owns.
 */
#include "engine/routines/completion.h"
#include "engine/run/time.h"
#include "support/run_test.h"

namespace tg {
namespace {

using RoutineTest = RunTest;

Task<int> SevenLater() {
  co_await Delay(500);
  co_return 7;
}

Routine Story(std::string* story, Completion gate) {
  *story += "start ";
  const int number = co_await SevenLater();
  *story += std::to_string(number) + " ";
  const bool result = co_await gate;
  *story += result ? "yes" : "no";
}

TEST_F(RoutineTest, WaitsOnGameTimeAndResumesInsideComplete) {
  std::string story;
  Completion gate;
  Launch(WholeRun(), Story(&story, gate));
  // The 500 ms take 30 steps: 29 here and one after the pause, whose 100 steps at scale 0 add
  // nothing.
  Step(29);
  Time::SetScale(0);
  Step(100);
  EXPECT_EQ(story, "start ");
  Time::SetScale(1);
  Step();
  EXPECT_EQ(story, "start 7 ");
  gate.Complete(false);
  EXPECT_EQ(story, "start 7 no");
}

TEST_F(RoutineTest, EndsWithItsOwnerAtEitherKindOfWait) {
  // At 0.2 the routine is still in its delay; at 1.0 it waits on the gate.
  for (const float seconds : {0.2f, 1.0f}) {
    std::string story;
    Completion gate;
    Lifetime owner;
    Launch(owner, Story(&story, gate));
    Wait(seconds);
    const std::string before = story;
    owner.Renew();
    gate.Complete();
    Wait(1);
    EXPECT_EQ(story, before);
  }
}

Routine Fail() {
  // Waiting a frame first makes the throw come from a later step, not from within Launch.
  co_await NextFrame();
  throw std::runtime_error("broken routine");
}

Routine AwaitFailure() { co_await Fail(); }

TEST_F(RoutineTest, AnExceptionPassesThroughTheCallersIntoTheLog) {
  Launch(WholeRun(), AwaitFailure());
  Step();
  EXPECT_TRUE(TakeLog("broken routine"));
}

}  // namespace
}  // namespace tg
