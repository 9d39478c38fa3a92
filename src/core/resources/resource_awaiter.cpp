/*
 * Keeps continuations in the state that copies share until SetResult stores the resource and runs
 * them.
 */
#include "core/resources/resource_awaiter.h"

namespace tg::ResourceFramework {

void ResourceAwaiter::OnCompleted(const Lifetime& owner, Callback continuation) const {
  if (IsCompleted()) return continuation();
  state->m_Continuation.Connect(owner, std::move(continuation));
}

void ResourceAwaiter::SetResult(IResource& resource) const {
  // Stored before the continuations run, because await_resume dereferences it.
  state->result = &resource;
  std::exchange(state->m_Continuation, {}).Emit();
}

void ResourceAwaiter::await_suspend(Waiter waiter) const {
  OnCompleted(WholeRun(), [waiter] { waiter.Resume(); });
}

}  // namespace tg::ResourceFramework
