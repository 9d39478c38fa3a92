/*
 * Runs coroutines for owners, one scheduler to a run. Launch and every later wake go through
 * Scheduler::Resume, which checks that the routine is still stored and its owner alive; Step drops
 * the dead and wakes the sleepers that are due.
 */
#include "engine/routines/routine.h"

#include <map>
#include <vector>

#include "engine/run/log.h"
#include "engine/run/run.h"
#include "engine/run/time.h"

namespace tg {

// Keeps the launched routines, and wakes those that wait for a frame.
class Scheduler {
 public:
  Scheduler() {
    Run::Current().Every(Phase::Routines, [this] { Step(); });
  }

  void Launch(LifeId owner, Routine routine) {
    const auto frame = routine.frame;
    // Set before the first resume, since awaited tasks and waiters copy the id from the promise.
    frame.promise().routine = ++lastId;
    routines.emplace(lastId, Launched{owner, std::move(routine)});
    Resume(frame);
  }

  // The frames go with the next step, since one of them may be the caller.
  void Stop(LifeId owner) {
    for (auto& [id, launched] : routines) {
      // A default LifeId is never alive, so Resume refuses the routine from now on.
      if (launched.owner == owner) launched.owner = {};
    }
  }

  void Resume(Waiter waiter) {
    const auto found = routines.find(waiter.routine);
    // Looked up by id before the frame is touched, because the frame may have been destroyed with
    // its routine.
    if (found == routines.end() || !found->second.owner.Alive()) return;
    waiter.frame.resume();
    // The waiter's frame may belong to a nested task, so the outermost one tells whether the
    // routine is over.
    if (!found->second.routine.frame.done()) return;
    // Rethrows what the routine threw, so that Guarded can log it or pass it on.
    Guarded([&] { found->second.routine.await_resume(); });
    routines.erase(found);
  }

  void Sleep(Waiter waiter, double deadline) { sleepers.push_back({waiter, Time::Frame(), deadline}); }

 private:
  struct Launched {
    LifeId owner;
    Routine routine;
  };
  struct Sleeper {
    Waiter waiter;
    std::int64_t frame;
    double deadline;
  };

  void Step() {
    std::erase_if(routines, [](const auto& entry) { return !entry.second.owner.Alive(); });
    std::vector<Waiter> due;
    std::erase_if(sleepers, [&](const Sleeper& sleeper) {
      // Without the frame check, a wait begun earlier in this frame could end in it.
      if (sleeper.frame == Time::Frame() || sleeper.deadline > Time::Now()) return false;
      due.push_back(sleeper.waiter);
      return true;
    });
    // Resumed only now, since a routine may add sleepers, which must not happen while the list is
    // being erased from.
    for (const Waiter& waiter : due) Resume(waiter);
  }

  std::map<RoutineId, Launched> routines;
  std::vector<Sleeper> sleepers;
  RoutineId lastId = 0;
};

void Launch(const Lifetime& owner, Routine routine) { RunLocal<Scheduler>().Launch(owner.Life(), std::move(routine)); }

void StopRoutines(const Lifetime& owner) { RunLocal<Scheduler>().Stop(owner.Life()); }

void Waiter::Resume() const { RunLocal<Scheduler>().Resume(*this); }

void FrameWait::await_suspend(Waiter waiter) const { RunLocal<Scheduler>().Sleep(waiter, deadline); }

FrameWait NextFrame() { return {0}; }

FrameWait Delay(int milliseconds) { return {Time::Now() + milliseconds / 1000.0}; }

}  // namespace tg
