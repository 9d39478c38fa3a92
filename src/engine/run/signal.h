#pragma once

#include <functional>
#include <vector>

#include "engine/run/lifetime.h"

namespace tg {

using Callback = std::function<void()>;

// Listeners that are called in the order they connected, each only while its owner lives. Emit calls those that were
// connected when it began, so a listener may connect and disconnect freely.
template <class... Args>
class Signal {
 public:
  void Connect(const Lifetime& owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners, [](const Listener& other) { return !other.owner.Alive(); });
    listeners.push_back({owner.Life(), std::move(listener)});
  }
  void Disconnect(const Lifetime& owner) {
    std::erase_if(listeners, [&](const Listener& other) { return other.owner == owner.Life(); });
  }
  bool Empty() const { return listeners.empty(); }
  void Emit(Args... args) const {
    for (const Listener& listener : std::vector(listeners)) {
      if (listener.owner.Alive()) listener.call(args...);
    }
  }

 private:
  struct Listener {
    LifeId owner;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> listeners;
};

}  // namespace tg
