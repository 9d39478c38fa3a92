#include "engine/routines/completion.h"

namespace tg {

void Completion::Complete(bool result) {
  if (state->done) return;
  state->done = true;
  state->result = result;
  // Taken out first: a waiter may replace this very completion.
  for (const Waiter& waiter : std::exchange(state->waiters, {})) waiter.Resume();
}

}  // namespace tg
