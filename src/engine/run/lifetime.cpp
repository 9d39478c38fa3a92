/*
 * Hands out slots with generations, so that an id kept from an ended life no longer matches.
 */
#include "engine/run/lifetime.h"

#include <stdexcept>

namespace tg {

Lifetime::Lifetime() : life(LifeTable::current->Begin()) {}

Lifetime::~Lifetime() {
  // A lifetime may outlast the table.
  if (LifeTable::current) LifeTable::current->End(life);
}

void Lifetime::Renew() {
  LifeTable::current->End(life);
  life = LifeTable::current->Begin();
}

LifeTable::LifeTable() {
  if (current) throw std::logic_error("There can be only one run at a time");
  current = this;
}

LifeTable::~LifeTable() { current = nullptr; }

LifeId LifeTable::Begin() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
    generations.push_back(1);
  }
  const std::uint32_t index = freeSlots.back();
  freeSlots.pop_back();
  return {index, generations[index]};
}

void LifeTable::End(LifeId life) {
  // Keeps a slot from being freed twice.
  if (!life.Alive()) return;
  // After slot 5 ends at generation 1, its next life is {5, 2}, and {5, 1} stays dead.
  ++generations[life.index];
  freeSlots.push_back(life.index);
}

void ThrowNullHandle() { throw std::logic_error("A handle was used whose target is gone or was never set"); }

}  // namespace tg
