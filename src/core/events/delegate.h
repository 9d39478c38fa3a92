#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeindex>

#include "engine/run/lifetime.h"

namespace tg {

// Tells callbacks apart, so that one can be taken back by naming it again. Two are equal when they have the same owner
// and the same handler: the same method, the same function, or a lambda written at the same place.
class DelegateId {
 public:
  DelegateId() = default;
  template <class Handler>
  DelegateId(const Lifetime& lifetime, const Handler& handler) : owner(lifetime.Life()), type(typeid(Handler)) {
    if constexpr (std::is_member_function_pointer_v<Handler> || std::is_pointer_v<Handler>) {
      static_assert(sizeof handler <= sizeof address);
      std::memcpy(address.data(), &handler, sizeof handler);
    } else if constexpr (requires { handler.target_type(); }) {
      type = handler.target_type();
    }
  }

  bool operator==(const DelegateId&) const = default;

  LifeId owner;

 private:
  std::type_index type = typeid(void);
  std::array<char, 2 * sizeof(void*)> address{};
};

// Turns a method of the owner, a function or a lambda into a std::function of the same parameters.
template <class Owner, class Result, class Class, class... Args>
std::function<void(Args...)> BindTo(Owner& owner, Result (Class::*method)(Args...)) {
  return [&owner, method](Args... args) { (owner.*method)(args...); };
}
template <class Owner, class Result, class Class, class... Args>
std::function<void(Args...)> BindTo(Owner& owner, Result (Class::*method)(Args...) const) {
  return [&owner, method](Args... args) { (owner.*method)(args...); };
}
template <class Handler>
requires(!std::is_member_function_pointer_v<Handler>) auto BindTo(const Lifetime&, Handler handler) {
  return std::function(std::move(handler));
}

}  // namespace tg
