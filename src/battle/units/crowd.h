#pragma once

#include <span>

#include "engine/base/math.h"

namespace tg {

// The ground that a monster takes up: an oval about its feet, flattened as the road is seen from the side.
struct Footprint {
  Vec2 at;
  float radius = 0;
  bool firm = false;  // It is busy attacking, and the others go round it.
  bool boss = false;  // It makes way only for another boss.
};

// Eases overlapping footprints apart, by as much as is due in that time, so that a crowd fans out and queues. They
// must be given from left to right. Sideways the smaller gives way more; lengthways only the one behind does, so nobody
// is ever shoved towards the hero or held up from behind. None is pushed off the road.
void SpreadOut(std::span<Footprint> crowd, float seconds);

}  // namespace tg
