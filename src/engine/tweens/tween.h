#pragma once

#include <memory>

#include "engine/run/signal.h"
#include "engine/tweens/ease.h"

namespace tg {

class Object;
struct TweenState;

enum class Loop { Restart, PingPong };
inline constexpr int kForever = -1;

// A change over time, or a sequence of them. It plays from the moment it is made, on game time and with Ease::OutQuad
// unless told otherwise, and ends with its owner. This class is only a reference: dropping it stops nothing, and using
// it after the tween has ended does nothing.
//
//   tween::ScaleTo(icon, 1, 0.3f).With(Ease::OutBack).Then([this] { Show(); });
//   tween::Sequence(icon).Append(tween::ScaleTo(icon, 1.2f, 0.1f)).Append(tween::ScaleTo(icon, 1, 0.1f));
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  Tween With(Ease ease) const;
  Tween After(float delaySeconds) const;
  Tween Loops(int count, Loop loop = Loop::Restart) const;
  Tween OnRealTime() const;
  Tween Then(Callback onComplete) const;

  // Building a sequence. A tween that is put into one is played by it alone.
  Tween Append(Tween next) const;  // At the end.
  Tween Join(Tween other) const;   // Together with the one appended last.
  Tween Insert(float seconds, Tween other) const;
  Tween Wait(float seconds) const;
  Tween Call(Callback callback) const;

  bool Active() const;
  void Pause() const;
  void Resume() const;
  void Kill() const;      // Stops where it is.
  void Complete() const;  // Jumps to the end and runs the callbacks.

 private:
  std::weak_ptr<TweenState> state;
};

namespace tween {

// Sets a value from the eased share of the way, 0 to 1.
using Setter = std::function<void(float)>;
// The tween that all others are made from. `begin` runs when it really starts, after its delay or at its place in a
// sequence, so that it can read the value to start from.
Tween Make(const Lifetime& owner, float seconds, std::function<Setter()> begin);
Tween Sequence(const Lifetime& owner);
Tween Value(const Lifetime& owner, float from, float to, float seconds, std::function<void(float)> set);

// These act on the tweens and sequences that have this very owner: an object and its image are two owners.
void KillAll(const Lifetime& owner);
void CompleteAll(const Lifetime& owner);
// Kills those of the object, of its components and of everything below it.
void KillAllUnder(const Object& object);

}  // namespace tween
}  // namespace tg
