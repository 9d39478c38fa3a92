/*
 * Works out where a tween stands at a given time, sets its value and hands the time on to its
 * parts, each less its own start. Parts are rewound between rounds of a looping sequence.
 */
#include "engine/tweens/tween_state.h"

#include <algorithm>

#include "engine/run/log.h"

namespace tg {

// Sums of frame times and of durations are rounded differently; an end that is this close counts as reached.
constexpr double kTolerance = 1e-5;

float TweenState::Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

bool TweenState::AdvanceTo(double seconds) {
  const double time = seconds - delay;
  if (played || ended || !owner.Alive() || time < -kTolerance) return played;

  const auto roundIsOver = [&] { return time + kTolerance >= double{duration} * (round + 1); };
  // Finishes each round before the next, so a long frame skips none: at 2.5 seconds, three rounds
  // of 1 second play two to the end, then half the third.
  while (duration > 0 && round + 1 != loops && roundIsOver() && !ended) {
    Apply(duration);
    RewindParts();
    ++round;
  }
  const bool over = roundIsOver();
  Apply(over ? duration : static_cast<float>(time - double{duration} * round));
  if (!over || ended) return false;

  played = true;
  // A part is not killed, since its sequence may rewind it.
  if (!inSequence) Kill();
  if (onComplete) Guarded(onComplete);
  return true;
}

void TweenState::Apply(float seconds) {
  if (ended) return;
  if (begin) {
    // Read once and kept through rewinding, so later rounds start from the same value.
    if (!set) set = begin();
    const float share = duration > 0 ? seconds / duration : 1;
    set(Eased(ease, loop == Loop::PingPong && round % 2 == 1 ? 1 - share : share));
  }
  for (std::size_t i = 0; i < parts.size() && !ended; ++i) parts[i].tween->AdvanceTo(seconds - parts[i].start);
}

void TweenState::RewindParts() {
  for (const Part& part : parts) {
    part.tween->round = 0;
    part.tween->played = false;
    part.tween->RewindParts();
  }
}

void TweenState::Complete() {
  // An endless loop ends with its current round.
  if (loops == kForever) loops = round + 1;
  AdvanceTo(Length());
}

void TweenState::Kill() {
  ended = true;
  for (const Part& part : parts) part.tween->Kill();
}

}  // namespace tg
