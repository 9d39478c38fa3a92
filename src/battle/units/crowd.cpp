/*
 * Compares each footprint with those before it in the span and moves both in place, so later pairs
 * see the earlier shifts.
 */
#include "battle/units/crowd.h"

#include <algorithm>

#include "data/game_constant.h"

namespace tg {
namespace {

constexpr float kFlatness = 0.8f;  // An oval's depth over its width.
constexpr float kStiffness = 15;   // Overlaps shrink by this many times their size a second.

void StepAside(Footprint& foot, float by) {
  // The bounds stretch to include the present position, so one already off the road is not snapped
  // back, just kept from straying further.
  foot.at.y = std::clamp(foot.at.y + by, std::min(foot.at.y, GameConstant::MonsterBornMinY),
                         std::max(foot.at.y, GameConstant::MonsterBornMaxY));
}

bool Yields(const Footprint& foot, const Footprint& to) { return !foot.firm && (!foot.boss || to.boss); }

void Part(Footprint& front, Footprint& back, float share) {
  const float room = front.radius + back.radius;
  // Dividing the depth by the flatness turns the ovals into circles; the pushes are flattened
  // again below.
  Vec2 apart(std::max(back.at.x - front.at.x, 0.0f), (back.at.y - front.at.y) / kFlatness);
  if (apart.x >= room || Length(apart) >= room) return;
  const float overlap = room - Length(apart);
  // In single file they would never get past each other.
  if (std::abs(apart.y) < 0.1f) apart.y = std::copysign(0.1f, apart.y);
  const Vec2 push = Normalized(apart) * overlap * share;
  const bool frontYields = Yields(front, back), backYields = Yields(back, front);
  // When radii 1 and 3 both yield, the smaller takes three quarters of the sideways push.
  if (frontYields) StepAside(front, -push.y * kFlatness * (backYields ? back.radius / room : 1));
  if (!backYields) return;
  StepAside(back, push.y * kFlatness * (frontYields ? front.radius / room : 1));
  back.at.x += push.x;
}

}  // namespace

void SpreadOut(std::span<Footprint> crowd, float seconds) {
  // Without the cap, a frame longer than a fifteenth of a second would push them past mere
  // contact.
  const float share = std::min(kStiffness * seconds, 1.0f);
  for (std::size_t back = 1; back < crowd.size(); ++back) {
    for (std::size_t front = 0; front < back; ++front) Part(crowd[front], crowd[back], share);
  }
}

}  // namespace tg
