#pragma once

#include <vector>

#include "engine/base/value.h"
#include "engine/tweens/ease.h"

namespace tg {

// One or two numbers over time, written as keys of [time, value..., ease]. It holds its first value before the first
// key and its last after the last. A key with one number gives it for both.
class Curve {
 public:
  Curve() = default;
  explicit Curve(const Value* keys);  // Null gives an empty curve.

  bool Empty() const { return keys.empty(); }
  Vec2 At(float time) const;  // Not for an empty curve.

 private:
  struct Key {
    float time;
    Vec2 value;
    Ease ease;
  };
  std::vector<Key> keys;
};

}  // namespace tg
