/*
 * Stateless arithmetic for aiming, timing and health, with the odd inputs settled here instead of
 * by callers.
 */
#include "battle/units/combat_rules.h"

#include <algorithm>

#include "core/values/number_utils.h"
#include "data/game_constant.h"

namespace tg {

Vec2 FanDirection(Vec2 aim, int index, int count, float degreesApart) {
  // Three bullets 10 degrees apart turn by 10, 0 and -10; four turn by 15, 5, -5 and -15.
  return Rotated(aim, ((count - 1) / 2.0f - index) * degreesApart);
}

float FlightAngle(Vec2 direction) {
  // Flying up and left, (-1, 1) gives -45 rather than 135.
  return Degrees(std::atan2(direction.x < 0 ? -direction.y : direction.y, std::abs(direction.x)));
}

float ClipSpeed(float clipSeconds, float interval) { return std::max(clipSeconds / interval, 1.0f); }

int VolleySpacingMs(float shootTimeRatio, float clipSeconds, float interval, int volleys) {
  return static_cast<int>(std::ceil(shootTimeRatio * std::min(clipSeconds, interval) / volleys * 1000));
}

BigInt RestoredHealth(const BigInt& maxHp, float savedRatio) {
  const BigInt health = NumberUtils::BigIntegerMultiplyFloat(maxHp, savedRatio);
  // A share outside 0 to 1 counts as full health.
  if (health > maxHp || health < 0) return maxHp;
  return health == 0 ? NumberUtils::BigIntegerMultiplyFloat(maxHp, GameConstant::DeathBackToHomeHpRatio) : health;
}

bool LooksCritical(const BigInt& rolled, const BigInt& plain) {
  return rolled > NumberUtils::BigIntegerMultiplyFloat(plain, 1.2f);
}

}  // namespace tg
