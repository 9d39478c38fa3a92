#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "engine/run/lifetime.h"

namespace tg {

// Names a launched routine, together with all the routines that it is waiting for.
using RoutineId = std::uint64_t;

struct TaskPromiseBase {
  struct ResumeCaller {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
      return self.promise().caller;
    }
    void await_resume() noexcept {}
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ResumeCaller final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  RoutineId routine = 0;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct TaskResult : TaskPromiseBase {
  void return_value(T value) { result = std::move(value); }
  T Take() { return std::move(*result); }

  std::optional<T> result;
};

template <>
struct TaskResult<void> : TaskPromiseBase {
  void return_void() {}
  void Take() {}
};

// Work that spans frames, written as a coroutine. It does nothing until it is awaited by another one or given an
// owner with Launch. Take parameters by value, and never write one as a lambda that captures. GCC 12 mishandles braced
// temporaries inside a co_await expression: give them a name first.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : TaskResult<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Task() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    frame.promise().routine = caller.promise().routine;
    frame.promise().caller = caller;
    return frame;
  }
  T await_resume() {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    return frame.promise().Take();
  }

 private:
  friend class Scheduler;
  explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  std::coroutine_handle<promise_type> frame;
};

using Routine = Task<void>;

// Runs the routine at once, up to its first wait. It is never resumed after its owner has ended.
void Launch(const Lifetime& owner, Routine routine);
// Ends the owner's routines at their current wait.
void StopRoutines(const Lifetime& owner);

// A routine that stands at a wait. Resuming one that has ended since does nothing.
struct Waiter {
  template <class Promise>
  Waiter(std::coroutine_handle<Promise> frame) : routine(frame.promise().routine), frame(frame) {}
  void Resume() const;

  RoutineId routine;
  std::coroutine_handle<> frame;
};

// Ends in a later frame, once game time has reached the deadline.
struct FrameWait {
  bool await_ready() const { return false; }
  void await_suspend(Waiter waiter) const;
  void await_resume() const {}

  double deadline;
};

// co_await NextFrame() goes on even while game time stands; co_await Delay(350) waits milliseconds of game time.
FrameWait NextFrame();
FrameWait Delay(int milliseconds);

}  // namespace tg
