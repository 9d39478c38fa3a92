#pragma once

#include "engine/tweens/tween.h"

namespace tg {

// What a Tween refers to. It only ever moves forward, so each callback runs exactly once, however long a frame is.
struct TweenState {
  struct Part {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  // Delay included. A tween that loops for ever counts one round.
  float Length() const;
  // Moves to that many seconds after its start. True once it has played to its end.
  bool AdvanceTo(double seconds);
  void Complete();
  void Kill();

  LifeId owner;
  float duration = 0, delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  Loop loop = Loop::Restart;
  bool realTime = false, paused = false, inSequence = false, ended = false;
  std::function<tween::Setter()> begin;
  Callback onComplete;
  std::vector<Part> parts;  // Of a sequence, by start.
  float lastAppendStart = 0;
  double elapsed = 0;

 private:
  void Apply(float seconds);
  void RewindParts();

  tween::Setter set;
  int round = 0;
  bool played = false;
};

}  // namespace tg
