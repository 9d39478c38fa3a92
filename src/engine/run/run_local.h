#pragma once

#include <cstddef>
#include <memory>

namespace tg {

namespace run_slots {
std::size_t Allocate();
void* Get(std::size_t slot);
void Set(std::size_t slot, std::shared_ptr<void> value);

template <class T>
std::size_t Of() {
  static const std::size_t slot = Allocate();
  return slot;
}
}  // namespace run_slots

// Hands the current run its implementation of an interface: a device, or a fact from a layer above.
template <class Interface>
void Provide(std::type_identity_t<std::shared_ptr<Interface>> implementation) {
  run_slots::Set(run_slots::Of<Interface>(), std::move(implementation));
}

// What was provided, or null.
template <class Interface>
Interface* Provided() {
  return static_cast<Interface*>(run_slots::Get(run_slots::Of<Interface>()));
}

// The current run's one T, made at first use. This is where a static facade keeps its state, so that nothing survives
// into the next run. They are destroyed after the scene, the youngest first.
template <class T>
T& RunLocal() {
  if (!Provided<T>()) Provide<T>(std::make_shared<T>());
  return *Provided<T>();
}

}  // namespace tg
