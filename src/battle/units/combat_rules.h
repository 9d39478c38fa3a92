#pragma once

#include "core/values/big_int.h"
#include "engine/base/math.h"

// The arithmetic of a fight.
namespace tg {

// The direction of bullet `index` in a fan about `aim`. The first is the most counter-clockwise.
Vec2 FanDirection(Vec2 aim, int index, int count, float degreesApart);
// The turn, in degrees, that lays a picture along a flight without ever standing it on its head: one drawn pointing
// right suits flights to the right, one drawn pointing left those to the left.
float FlightAngle(Vec2 direction);

// The speed at which a clip must play to take no longer than the interval.
float ClipSpeed(float clipSeconds, float interval);
int VolleySpacingMs(float shootTimeRatio, float clipSeconds, float interval, int volleys);
// An interval of attack, halved while the player speeds the hero up.
inline float SpedUp(float interval, bool speedUp) { return speedUp ? interval / 2 : interval; }

// The health that a hero comes home with, from the saved share of its maximum.
BigInt RestoredHealth(const BigInt& maxHp, float savedRatio);
// A roll does not say whether it was critical, so one well above the plain damage is shown as such.
bool LooksCritical(const BigInt& rolled, const BigInt& plain);

}  // namespace tg
