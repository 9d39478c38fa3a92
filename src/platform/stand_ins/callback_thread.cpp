/*
 * Runs callbacks at once on the caller's thread or, after Start, one by one on a worker fed from a
 * locked queue.
 */
#include "platform/stand_ins/callback_thread.h"

namespace tg {

void CallbackThread::Start() {
  thread = std::jthread([this](std::stop_token stop) {
    while (const Callback work = Next(stop)) work();
  });
}

void CallbackThread::Post(Callback work) {
  if (!thread.joinable()) return work();
  const std::lock_guard lock(mutex);
  pending.push_back(std::move(work));
  posted.notify_one();
}

Callback CallbackThread::Next(std::stop_token stop) {
  std::unique_lock lock(mutex);
  // At a stop request, work still queued is handed out before null ends the worker's loop.
  if (!posted.wait(lock, stop, [this] { return !pending.empty(); })) return nullptr;
  Callback work = std::move(pending.front());
  pending.pop_front();
  return work;
}

}  // namespace tg
