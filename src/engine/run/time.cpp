/*
 * Keeps the clocks in a run-local struct. Run::Step calls Advance before any phase, so all
 * callbacks of a frame read the same game and real time, while calendar time is worked out at each
 * call.
 */
#include "engine/run/time.h"

#include "engine/run/run.h"

namespace tg {
namespace {

struct Clocks {
  double now = 0, realNow = 0, calendarShift = 0;
  float delta = 0, realDelta = 0, scale = 1;
  std::int64_t frame = 0;
};

}  // namespace

double Time::Now() { return RunLocal<Clocks>().now; }
float Time::Delta() { return RunLocal<Clocks>().delta; }
double Time::RealNow() { return RunLocal<Clocks>().realNow; }
float Time::RealDelta() { return RunLocal<Clocks>().realDelta; }
std::int64_t Time::Frame() { return RunLocal<Clocks>().frame; }
float Time::Scale() { return RunLocal<Clocks>().scale; }
void Time::SetScale(float scale) { RunLocal<Clocks>().scale = scale; }

double Time::UnixNow() {
  const RunSetup& setup = Run::Current().Setup();
  // The shift is added to either source, so repeated calls of ShiftCalendar add up.
  return (setup.unixTime ? setup.unixTime() : setup.startUnixTime + RealNow()) + RunLocal<Clocks>().calendarShift;
}

int Time::UtcOffset() {
  const RunSetup& setup = Run::Current().Setup();
  return setup.utcOffset ? setup.utcOffset(UnixNow()) : 0;
}

void Time::ShiftCalendar(double seconds) { RunLocal<Clocks>().calendarShift += seconds; }

void Time::Advance(float realSeconds, bool suspended) {
  Clocks& clocks = RunLocal<Clocks>();
  clocks.realDelta = realSeconds;
  // At scale 0.5 a step of 0.02 gives 0.01. Suspended, game time gets 0 while real time and the
  // frame count go on.
  clocks.delta = suspended ? 0 : realSeconds * clocks.scale;
  clocks.realNow += clocks.realDelta;
  clocks.now += clocks.delta;
  ++clocks.frame;
}

}  // namespace tg
