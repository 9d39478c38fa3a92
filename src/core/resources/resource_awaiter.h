#pragma once

#include "core/resources/iresource.h"
#include "engine/routines/routine.h"
#include "engine/run/signal.h"

namespace tg::ResourceFramework {

// The end of one background load, which copies share: `IResource& loaded = co_await manager.LoadWithAwaiter(path);`
class ResourceAwaiter {
 public:
  bool IsCompleted() const { return GetResult() != nullptr; }
  IResource* GetResult() const { return state->result; }
  const ResourceAwaiter& GetAwaiter() const { return *this; }
  // Runs at once when the load is complete. Otherwise continuations run in the order they came, if their owners live.
  void OnCompleted(const Lifetime& owner, Callback continuation) const;
  void SetResult(IResource& resource) const;

  bool await_ready() const { return IsCompleted(); }
  void await_suspend(Waiter waiter) const;
  IResource& await_resume() const { return *GetResult(); }

 private:
  struct State {
    IResource* result = nullptr;
    Signal<> m_Continuation;
  };
  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace tg::ResourceFramework
