/*
 * Tries a short list of offsets around the wanted centre and keeps the one that overlaps the
 * remembered labels least. Take first drops the places whose time has passed, then scores
 * candidates with Covered and remembers its choice, so that later calls avoid it.
 */
#include "battle/effects/label_places.h"

#include <algorithm>
#include <cmath>

namespace tg {
namespace {

// In label sizes, the nearest first.
constexpr Vec2 kSteps[] = {{0, 0}, {0, -1}, {0, 1}, {0, -2}, {-1, 0}, {-1, -1}, {1, 0}, {1, -1}, {0, -3}, {-1, -2}};
// More than a field has room for. Minding only the latest keeps a storm of hits cheap.
constexpr std::size_t kMostRemembered = 48;

}  // namespace

Vec2 LabelPlaces::Take(Vec2 wanted, Vec2 size, Vec2 limit, double now, float seconds) {
  std::erase_if(taken, [now](const Place& place) { return place.until <= now; });
  if (taken.size() == kMostRemembered) taken.erase(taken.begin());

  const Vec2 most = limit - size / 2.0f;
  const auto within = [most](Vec2 centre) { return Vec2(std::min(centre.x, most.x), std::min(centre.y, most.y)); };
  Vec2 best;
  float least = INFINITY;
  for (const Vec2& step : kSteps) {
    // Clamped before the step and again after it: with a limit of 10 and a width of 4, a wanted x
    // of 9 becomes 8.
    const Vec2 centre = within(within(wanted) + step * size);
    const float covered = Covered(centre, size);
    // A tie stays with the earlier, nearer step.
    if (covered >= least) continue;
    best = centre;
    least = covered;
    if (least < 0.01f) break;
  }
  taken.push_back({best, size, now + seconds});
  return best;
}

float LabelPlaces::Covered(Vec2 centre, Vec2 size) const {
  float area = 0;
  for (const Place& place : taken) {
    // Two labels of 4 by 2 whose centres are 3 apart in x and level in y overlap by 1 times 2.
    const Vec2 touching = (size + place.size) / 2.0f, apart = centre - place.centre;
    area += std::max(touching.x - std::abs(apart.x), 0.0f) * std::max(touching.y - std::abs(apart.y), 0.0f);
  }
  return area;
}

}  // namespace tg
