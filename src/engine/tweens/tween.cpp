/*
 * Keeps the tweens of a run and moves them on in its Tweens phase. The player shares ownership of
 * the states, while a Tween holds a weak reference, so its methods find the state first and change
 * nothing once it has ended. The lists by owner point to the same states and serve the calls that
 * act on one owner. A tween put into a sequence stays in the player's list, but gets its time from
 * the sequence.
 */
#include "engine/tweens/tween.h"

#include <algorithm>

#include "engine/run/log.h"
#include "engine/run/run.h"
#include "engine/run/time.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween_state.h"

namespace tg {
namespace {

// Holds and advances all tweens of the run.
class TweenPlayer {
 public:
  TweenPlayer() {
    Run::Current().Every(Phase::Tweens, [this] { Step(); });
  }

  Tween Add(LifeId owner, float seconds, std::function<tween::Setter()> begin) {
    const auto& state = tweens.emplace_back(std::make_shared<TweenState>());
    state->owner = owner;
    state->duration = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    SlotOf(state->owner).push_back(state.get());
    return Tween(state);
  }

  // Those that `act` makes are left alone.
  template <class Act>
  void ForEachOf(const Lifetime& owner, Act act) {
    // The count is taken first and the slot looked up anew each time, because a callback run by
    // `act` may add tweens and so move the slots.
    for (std::size_t i = 0, count = SlotOf(owner.Life()).size(); i < count; ++i) {
      TweenState& state = *SlotOf(owner.Life())[i];
      // Slots go by index alone, so the whole id is compared to pass over the tweens of another
      // life.
      if (state.owner == owner.Life()) act(state);
    }
  }

 private:
  std::vector<TweenState*>& SlotOf(LifeId owner) {
    if (owner.index >= byOwner.size()) byOwner.resize(owner.index + 1);
    return byOwner[owner.index];
  }

  void Step() {
    const float delta = Time::Delta(), realDelta = Time::RealDelta();
    // Tweens added by callbacks during this loop lie beyond the count and first move in the next
    // step.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
      TweenState& state = *tweens[i];
      if (!state.owner.Alive()) state.Kill();
      // Pausing and real time count only for tweens advanced here; a part follows the clock of its
      // sequence.
      if (state.ended || state.inSequence || state.paused) continue;
      state.elapsed += state.realTime ? realDelta : delta;
      Guarded([&] { state.AdvanceTo(state.elapsed); });
    }
    // Ended tweens go only after the loop, which keeps its indices valid. The plain pointer leaves
    // the owner's slot before the player lets go of the state.
    std::erase_if(tweens, [this](const auto& state) {
      if (state->ended) std::erase(SlotOf(state->owner), state.get());
      return state->ended;
    });
  }

  std::vector<std::shared_ptr<TweenState>> tweens;
  std::vector<std::vector<TweenState*>> byOwner;  // By the index of the owner's life.
};

template <class Change>
Tween Changed(const std::weak_ptr<TweenState>& state, Change change) {
  if (const auto locked = state.lock(); locked && !locked->ended) change(*locked);
  return Tween(state);
}

}  // namespace

Tween Tween::With(Ease ease) const {
  return Changed(state, [=](TweenState& s) { s.ease = ease; });
}

Tween Tween::After(float delaySeconds) const {
  return Changed(state, [=](TweenState& s) { s.delay = delaySeconds; });
}

Tween Tween::Loops(int count, Loop loop) const {
  return Changed(state, [=](TweenState& s) {
    s.loops = count > 0 ? count : kForever;
    s.loop = loop;
  });
}

Tween Tween::OnRealTime() const {
  return Changed(state, [](TweenState& s) { s.realTime = true; });
}

Tween Tween::Then(Callback onComplete) const {
  return Changed(state, [&](TweenState& s) { s.onComplete = std::move(onComplete); });
}

Tween Tween::Append(Tween next) const {
  // The old end is noted before Insert moves it, so that a later Join starts there too. After
  // parts of 0.2 and 0.3 seconds, it is 0.2.
  return Changed(state, [&](TweenState& s) { Insert(s.lastAppendStart = s.duration, next); });
}

Tween Tween::Join(Tween other) const {
  return Changed(state, [&](TweenState& s) { Insert(s.lastAppendStart, other); });
}

Tween Tween::Insert(float seconds, Tween other) const {
  return Changed(state, [&](TweenState& s) {
    const auto part = other.state.lock();
    if (!part) return;
    part->inSequence = true;
    // Parts with the same start keep the order in which they were added.
    s.parts.insert(std::ranges::upper_bound(s.parts, seconds, {}, &TweenState::Part::start), {seconds, part});
    // The length is read just once, so delay and loops must be set on `other` before it is put in.
    // A part of 0.3 seconds with a delay of 0.1, inserted at 0.5, stretches the sequence to 0.9.
    s.duration = std::max(s.duration, seconds + part->Length());
  });
}

Tween Tween::Wait(float seconds) const {
  return Changed(state, [=](TweenState& s) {
    s.lastAppendStart = s.duration;
    s.duration += seconds;
  });
}

Tween Tween::Call(Callback callback) const {
  return Changed(state, [&](TweenState& s) {
    // A callback is a part without length, owned by the sequence's owner.
    Append(RunLocal<TweenPlayer>().Add(s.owner, 0, nullptr).Then(std::move(callback)));
  });
}

bool Tween::Active() const {
  const auto locked = state.lock();
  return locked && !locked->ended && locked->owner.Alive();
}

void Tween::Pause() const {
  Changed(state, [](TweenState& s) { s.paused = true; });
}

void Tween::Resume() const {
  Changed(state, [](TweenState& s) { s.paused = false; });
}

void Tween::Kill() const {
  Changed(state, [](TweenState& s) { s.Kill(); });
}

void Tween::Complete() const {
  Changed(state, [](TweenState& s) { s.Complete(); });
}

namespace tween {

Tween Make(const Lifetime& owner, float seconds, std::function<Setter()> begin) {
  return RunLocal<TweenPlayer>().Add(owner.Life(), seconds, std::move(begin));
}

Tween Sequence(const Lifetime& owner) { return Make(owner, 0, nullptr); }

Tween Value(const Lifetime& owner, float from, float to, float seconds, std::function<void(float)> set) {
  // The end is set as given, not through Lerp, whose rounding could miss it.
  return Make(owner, seconds, [=]() -> Setter { return [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
}

void KillAll(const Lifetime& owner) {
  // Reaches parts inside sequences too; such a sequence plays on without them.
  RunLocal<TweenPlayer>().ForEachOf(owner, [](TweenState& state) { state.Kill(); });
}

void CompleteAll(const Lifetime& owner) {
  RunLocal<TweenPlayer>().ForEachOf(owner, [](TweenState& state) {
    if (!state.inSequence) state.Complete();
  });
}

void KillAllUnder(const Object& object) {
  KillAll(object);
  for (const auto& component : object.Components()) KillAll(*component);
  for (const Object* child : object.Children()) KillAllUnder(*child);
}

}  // namespace tween
}  // namespace tg
