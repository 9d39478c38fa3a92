/*
 * Subtracts a hit and calls Dead once nothing is left.
 */
#include "battle/units/health_object.h"

namespace tg {

void HealthObject::BeAttack(const BigInt& value) {
  if (immuneHurt) return;
  health -= value;
  if (health > 0) return;
  health = 0;
  Dead();
}

}  // namespace tg
