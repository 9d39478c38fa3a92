#pragma once

#include <cstdint>
#include <optional>

#include "core/events/delegate.h"
#include "engine/run/signal.h"

namespace tg {

// Runs callbacks after a delay or at an interval of game time. A callback is a method of its owner or any function,
// and is not called once the owner has gone.
//
//   Timer::SetInterval(*this, 1, &MergeManager::UpdateProfit);
//   const int handle = Timer::SetTimeout(*this, 0.5f, [this] { Show(); });
//
// A task fires at most once a frame, in the order in which tasks were set, and its next wait counts from that frame:
// fires missed in a long frame are lost. One that a callback sets with no delay still fires in the same frame.
class Timer {
 public:
  struct TimerTask {
    int tag = 0;  // Its handle. They count up from 1001 and are never reused, so 0 can stand for none.
    float life = 0;
    double expirationTime = 0;
    std::int64_t count = 0;  // Fires left; 0 or less is without end.
    Callback func;
  };

  // With `immediate`, the first of the `times` fires happens inside this call.
  template <class Owner, class Handler>
  static int SetInterval(Owner& owner, float interval, Handler func, bool immediate = false, int times = 0) {
    return Schedule(Wrap(owner, std::move(func)), interval, immediate, times);
  }
  template <class Owner, class Handler>
  static int SetTimeout(Owner& owner, float delay, Handler func) {
    return SetInterval(owner, delay, std::move(func), false, 1);
  }
  // Runs it at the next pass, once however often it is asked for until then.
  template <class Owner, class Handler>
  static void CallerLate(Owner& owner, Handler func) {
    ScheduleLate(Wrap(owner, std::move(func)));
  }

  static void ClearTimer(int handle);
  // Cancels every task of that owner and handler.
  template <class Handler>
  static void ClearTimer(const Lifetime& owner, Handler func) {
    ClearEqual(DelegateId(owner, func));
  }
  // Cancels the tasks of the owner and of every other object of its class.
  template <std::derived_from<Lifetime> Owner>
  static void ClearTimer(const Owner& owner) {
    ClearOwned(owner.Life(), typeid(owner));
  }
  static void ClearTimers();

  // A copy of the first task that matches.
  static std::optional<TimerTask> GetTimer(int handle);
  template <class Handler>
  static std::optional<TimerTask> GetTimer(const Lifetime& owner, Handler func) {
    return GetEqual(DelegateId(owner, func));
  }

 private:
  class Driver;
  struct Service;
  struct Request {
    DelegateId id;
    const std::type_info* ownerClass;
    Callback func;
  };

  template <class Owner, class Handler>
  static Request Wrap(Owner& owner, Handler func) {
    return {DelegateId(owner, func), &typeid(owner), BindTo(owner, std::move(func))};
  }
  static int Schedule(Request request, float interval, bool immediate, int times);
  static void ScheduleLate(Request request);
  static void ClearEqual(const DelegateId& id);
  static void ClearOwned(LifeId owner, const std::type_info& ownerClass);
  static std::optional<TimerTask> GetEqual(const DelegateId& id);
};

}  // namespace tg
