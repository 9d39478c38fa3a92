#pragma once

#include <memory>
#include <vector>

#include "engine/routines/routine.h"

namespace tg {

// Something that happens once, for routines to co_await. Copies share it. Those who wait resume inside Complete, in
// the order they came; awaiting it afterwards does not wait at all.
class Completion {
  struct State {
    bool done = false, result = false;
    std::vector<Waiter> waiters;
  };
  // Keeps the state alive, since whoever holds the completion may be gone or have replaced it by the time it resumes.
  struct Awaiter {
    bool await_ready() const { return state->done; }
    void await_suspend(Waiter waiter) const { state->waiters.push_back(waiter); }
    bool await_resume() const { return state->result; }

    std::shared_ptr<State> state;
  };

 public:
  void Complete(bool result = true);  // Only the first call counts.
  bool Done() const { return state->done; }

  Awaiter operator co_await() const { return {state}; }

 private:
  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace tg
