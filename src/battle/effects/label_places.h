#pragma once

#include <vector>

#include "engine/base/math.h"

namespace tg {

// Finds room for short-lived labels, so that those of one volley can all be read.
class LabelPlaces {
 public:
  // The centre for a label of that size: at or near the one wanted, with its right and top edges within `limit`, and
  // covering as little of the others as it can. The place counts as taken for the given seconds.
  Vec2 Take(Vec2 wanted, Vec2 size, Vec2 limit, double now, float seconds);

 private:
  struct Place {
    Vec2 centre, size;
    double until;
  };

  float Covered(Vec2 centre, Vec2 size) const;

  std::vector<Place> taken;
};

}  // namespace tg
