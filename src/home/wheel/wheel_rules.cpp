/*
 * Works out the wheel's draw, its angles and its prizes from the config table, with no state of
 * its own. Segments count from 1 throughout, as the table's keys do.
 */
#include "home/wheel/wheel_rules.h"

#include <algorithm>
#include <cmath>

#include "data/global_excel_data.h"

namespace tg {

bool FitsOnWheel(const RewardData& reward) {
  using enum RewardType;
  if (reward.type == 少量金币 || reward.type == 大量金币) return true;
  // Relies on the order of RewardType: a member added between these two would be let onto the
  // wheel as well.
  return reward.type >= 钻石 && reward.type <= 击退波 && reward.count > 0;
}

const TurntableConfigExcelItem& RowOfSegment(int segment) {
  return *GlobalExcelData::GetTurntableConfig().Find(segment);
}

RewardData PrizeOf(int segment) {
  const TurntableConfigExcelItem& row = RowOfSegment(segment);
  return {RewardType{row.RewardType}, row.RewardCount};
}

// With weights 0.2, 0.3 and 0.5, a value of 0.4 passes 0.2, stops at 0.5 and draws segment 2. A
// value above the whole sum, as rounding can cause, falls to segment 1.
int DrawSegment(std::span<const float> weights, float value) {
  float sum = 0;
  for (int i = 0; i < std::ssize(weights); ++i) {
    sum += weights[i];
    if (value <= sum) return i + 1;
  }
  return 1;
}

float LandingAngle(int segment) { return kSegmentDegrees * (segment - 1) - 21 * 360; }

float PointerDeflection(float wheelAngle) {
  constexpr float kFullDeflection = 24, kReach = 6;
  // The distance to the nearest border between segments. On the border the pointer is bent by 24
  // degrees, 3 degrees away by 12, and from 6 degrees on not at all.
  const float toPeg = kSegmentDegrees / 2 - std::abs(std::remainder(wheelAngle, kSegmentDegrees));
  return kFullDeflection * std::max(1 - toPeg / kReach, 0.0f);
}

RewardType CoinTierOf(const BigInt& amount, const BigInt& basePrice) {
  // At a base price of 100, 600 coins are still the small pile and 601 the large one.
  return amount > basePrice * 6 ? RewardType::大量金币 : RewardType::少量金币;
}

}  // namespace tg
