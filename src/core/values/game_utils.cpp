/*
 * Rolls the damage of a hit from two separate random draws, joined into one factor so that the
 * amount is rounded only once.
 */
#include "core/values/game_utils.h"

#include "core/values/number_utils.h"
#include "engine/run/random.h"

namespace tg {

BigInt GameUtils::GetRealDamage(const BigInt& damage, float critDamage, float critProbability) {
  const float multiplier = Random().Value() < critProbability ? critDamage : 1;
  // A draw of 0 gives the ratio 1.05, and a draw of 0.5 gives 1.
  const float spread = MaxDamageRatio - Random().Value() * (MaxDamageRatio - MinDamageRatio);
  return NumberUtils::BigIntegerMultiplyFloat(damage, multiplier * spread);
}

}  // namespace tg
