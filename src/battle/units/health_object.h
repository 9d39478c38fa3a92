#pragma once

#include "core/values/big_int.h"
#include "engine/scene/component.h"

namespace tg {

// Anything on the battlefield that can be hit. Dead runs for every hit that finds or leaves it at 0, so whoever
// replaces it sees to it that dying happens once.
class HealthObject : public Component {
 public:
  virtual void BeAttack(const BigInt& value);
  virtual void Dead() { health = 0; }
  void InitHealth(const BigInt& value) { health = value; }
  bool IsAlive() const { return health > 0; }

  bool immuneHurt = false;
  BigInt health = 0;
};

}  // namespace tg
