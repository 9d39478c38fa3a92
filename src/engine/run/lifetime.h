#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tg {

// Names one life: a slot of the run's table and the generation that the slot had at the time.
struct LifeId {
  std::uint32_t index = 0, generation = 0;

  bool Alive() const;
  bool operator==(const LifeId&) const = default;
};

// Anything that can be pointed at weakly and can own work that runs later (routines, tweens, timers, listeners). That
// work ends when its owner does. Objects and components are lifetimes; a plain class derives from one or holds one.
// Main thread only, and only while a run exists.
class Lifetime {
 public:
  Lifetime();
  ~Lifetime();
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  LifeId Life() const { return life; }
  // Ends this life and begins another: all that it owned ends, and all handles to it go null.
  void Renew();

 private:
  LifeId life;
};

// The owner for work that lasts as long as the run.
const Lifetime& WholeRun();

// A weak pointer to a lifetime. It turns null when its target is gone, and -> then throws instead of crashing.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <std::convertible_to<T*> Pointer>
  Handle(Pointer pointer) : target(pointer), life(pointer ? pointer->Life() : LifeId{}) {}

  T* Get() const { return life.Alive() ? target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const;
  T& operator*() const { return *operator->(); }

 private:
  T* target = nullptr;
  LifeId life;
};

// The generations of all lives of one run.
class LifeTable {
 public:
  LifeTable();
  ~LifeTable();

 private:
  friend struct LifeId;
  friend class Lifetime;

  LifeId Begin();
  void End(LifeId life);

  static inline LifeTable* current = nullptr;
  std::vector<std::uint32_t> generations{1};  // Slot 0 never matches: it is what null handles name.
  std::vector<std::uint32_t> freeSlots;
};

inline bool LifeId::Alive() const {
  const LifeTable* table = LifeTable::current;
  return table && index < table->generations.size() && table->generations[index] == generation;
}

[[noreturn]] void ThrowNullHandle();

template <class T>
T* Handle<T>::operator->() const {
  if (!life.Alive()) ThrowNullHandle();
  return target;
}

}  // namespace tg
