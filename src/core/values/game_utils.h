#pragma once

#include "core/values/big_int.h"

namespace tg {

// The rolls and speeds that all fighters share.
class GameUtils {
 public:
  // The bounds of the random spread of every hit.
  static constexpr float MinDamageRatio = 0.95f, MaxDamageRatio = 1.05f;

  // Rolls one hit: critical or not, then the spread.
  static BigInt GetRealDamage(const BigInt& damage, float critDamage, float critProbability);
  // The playback speed of a hero's walk.
  static float GetHeroMoveSpeed(int /*level*/) { return 1; }
};

}  // namespace tg
