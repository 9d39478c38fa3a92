/*
 * Sets timers on owners that count their calls, moves game time on by frames or seconds, and
 * compares the counts. The timers hang on the lifetime of their owner and on scaled game time, so
 * the tests steer both. Several callbacks change the set of timers or throw while a pass over it
 * is running.
 */
#include "core/timer/timer.h"

#include "engine/run/time.h"
#include "support/run_test.h"

namespace tg {
namespace {

struct Clock : Lifetime {
  void Tick() { ++ticks; }
  void Tock() { ++tocks; }
  int ticks = 0, tocks = 0;
};
struct OtherClock : Clock {};

struct TimerTest : RunTest {
  Clock clock;
};

TEST_F(TimerTest, FiresAsOftenAsAsked) {
  // Zero or fewer times means no limit. A call made at once counts towards a limit: {true, 3}
  // gives one at once and two more later, after which its handle finds nothing.
  const struct {
    bool immediate;
    int times, atOnce, afterFiveSeconds;
  } cases[] = {{false, 0, 0, 5}, {true, 0, 1, 6},  {true, 1, 1, 1},
               {true, 3, 1, 3},  {false, 3, 0, 3}, {false, -1, 0, 5}};
  int handle = 1000;
  for (const auto& c : cases) {
    Clock owner;
    EXPECT_EQ(Timer::SetInterval(owner, 1, &Clock::Tick, c.immediate, c.times), ++handle);
    EXPECT_EQ(owner.ticks, c.atOnce);
    Wait(5);
    EXPECT_EQ(owner.ticks, c.afterFiveSeconds) << handle;
    EXPECT_EQ(Timer::GetTimer(handle).has_value(), c.times <= 0);
  }
}

TEST_F(TimerTest, LosesTheFiresOfALongFrameAndStandsWithGameTime) {
  Timer::SetInterval(clock, 1, &Clock::Tick);
  // Sixty steps make a second, so at scale 150 one step covers 2.5 seconds. It still brings a
  // single call, and the next is due a full second after it.
  Time::SetScale(150);
  Step();
  EXPECT_EQ(clock.ticks, 1);
  Time::SetScale(0);
  Wait(5);
  Time::SetScale(1);
  Step(59);
  EXPECT_EQ(clock.ticks, 1);
  Step();
  EXPECT_EQ(clock.ticks, 2);
}

TEST_F(TimerTest, ACallbackMaySetAndClearTimersWithoutUpsettingThePass) {
  std::string fired;
  int self = 0, later = 0;
  const int earlier = Timer::SetInterval(clock, 0, [&] { fired += "earlier "; });
  // The callback clears its own timer and then still reads word, so the closure must outlive the
  // clear. The timeout it adds fires within the same step.
  self = Timer::SetInterval(clock, 0, [&, word = std::string("a word too long to be held in place ")] {
    for (const int handle : {earlier, self, later}) Timer::ClearTimer(handle);
    Timer::SetTimeout(clock, 0, [&] { fired += "added"; });
    fired += word;
  });
  Timer::SetTimeout(clock, 0, [&] { fired += "next "; });
  later = Timer::SetTimeout(clock, 0, [&] { fired += "cancelled "; });
  Step();
  const std::string expected = "earlier a word too long to be held in place next added";
  EXPECT_EQ(fired, expected);
  Step();
  EXPECT_EQ(fired, expected);
}

TEST_F(TimerTest, ClearsByHandlerOrByClassAndEndsWithTheOwner) {
  Clock sibling;
  OtherClock stranger;
  Timer::SetInterval(clock, 0, &Clock::Tick);
  Timer::SetInterval(clock, 0, &Clock::Tock);
  Timer::SetInterval(sibling, 0, [&] { sibling.Tick(); });
  Timer::SetInterval(stranger, 0, &Clock::Tick);
  Timer::ClearTimer(clock, &Clock::Tick);
  Step();
  // Clearing by owner alone goes by its class: the timer of sibling stops too, while that of
  // stranger runs on until Renew.
  Timer::ClearTimer(clock);
  Step();
  stranger.Renew();
  Step();
  EXPECT_EQ(std::vector({clock.ticks, clock.tocks, sibling.ticks, stranger.ticks}), std::vector({0, 1, 1, 2}));
}

TEST_F(TimerTest, LateCallsMergeUntilTheyFireOrAreCancelled) {
  for (int frame = 1; frame <= 2; ++frame) {
    Timer::CallerLate(clock, &Clock::Tick);
    Timer::ClearTimers();
    // Had the cancelled call left a trace, this one would merge into it and not fire.
    Timer::CallerLate(clock, &Clock::Tick);
    Timer::CallerLate(clock, &Clock::Tick);
    Step();
    EXPECT_EQ(clock.ticks, frame);
  }
}

TEST_F(TimerTest, AFailingCallbackStopsNoOther) {
  Timer::SetTimeout(clock, 0, [] { throw std::runtime_error("broken"); });
  Timer::SetTimeout(clock, 0, &Clock::Tick);
  Step();
  EXPECT_TRUE(TakeLog("broken"));
  EXPECT_EQ(clock.ticks, 1);
}

}  // namespace
}  // namespace tg
