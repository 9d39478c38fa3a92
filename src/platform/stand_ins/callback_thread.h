#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/run/signal.h"

namespace tg {

// Where the stand-ins call the game back. Once started, that is a thread of its own, as with a phone's SDKs. Until
// then it is the caller's thread, at once, so that the game hears of everything in a fixed frame and runs repeat.
class CallbackThread {
 public:
  void Start();
  // Work is done in the order it was posted.
  void Post(Callback work);

 private:
  Callback Next(std::stop_token stop);

  std::mutex mutex;
  std::condition_variable_any posted;
  std::deque<Callback> pending;
  std::jthread thread;  // Last, so that it ends before what it uses.
};

}  // namespace tg
