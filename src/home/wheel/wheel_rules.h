#pragma once

#include <span>

#include "core/values/big_int.h"
#include "data/reward_data.h"

namespace tg {

struct TurntableConfigExcelItem;

// Segments count from 1, clockwise from the one under the pointer when the wheel is at rest.
inline constexpr int kWheelSegments = 8;
inline constexpr float kSegmentDegrees = 360.0f / kWheelSegments;

// Whether a cell can show the very reward that it pays: a prize is made afresh when it is won, so it must not be
// random.
bool FitsOnWheel(const RewardData& reward);

// A segment's row of the table, and its reward before that is made concrete. The content build sees to it that each has
// a row.
const TurntableConfigExcelItem& RowOfSegment(int segment);
RewardData PrizeOf(int segment);

// The segment for a random value from 0 to 1. What the weights leave over goes to the first.
int DrawSegment(std::span<const float> weights, float value);

// The rotation that brings the segment under the pointer, more than twenty clockwise turns from any in [0, 360).
float LandingAngle(int segment);

// How far the pegs between the segments push the pointer aside at this rotation of the wheel, in degrees.
float PointerDeflection(float wheelAngle);

// The tier whose picture stands for an amount of coins.
RewardType CoinTierOf(const BigInt& amount, const BigInt& basePrice);

}  // namespace tg
