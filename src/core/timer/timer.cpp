/*
 * Keeps a run's timers as records in one list, which a pass in the timers phase walks in order to
 * fire those that are due. The first timer set creates the component that hooks the pass into the
 * run. Clearing, the last fire and the end of an owner all lead to the recycling at the end of a
 * pass, which moves records to a free list for reuse.
 */
#include "core/timer/timer.h"

#include <algorithm>
#include <list>
#include <utility>

#include "engine/run/log.h"
#include "engine/run/run.h"
#include "engine/run/time.h"
#include "engine/scene/object.h"

namespace tg {

// Cancelling only marks a record. It is recycled after the pass, so a callback may set and clear timers freely: its own
// record is not reused under it, and the walk never loses its place.
struct Timer::Service {
  struct Record : TimerTask {
    // An owner can end without clearing its timers, so the mark alone is not enough.
    bool Scheduled() const { return !ended && id.owner.Alive(); }

    DelegateId id;
    const std::type_info* ownerClass = nullptr;
    bool ended = false;
  };

  void Pass() {
    const double now = Time::Now();
    for (Record& task : m_activeTaskCls) {
      if (task.expirationTime > now || !task.Scheduled()) continue;
      // Ended before its callback runs, so the callback no longer finds this task and may ask for
      // the same late call again.
      if (task.count == 1) End(task);
      // Counts from now, not from the time that was due: with an interval of 1, a task due at 10
      // that is reached at 12.5 is next due at 13.5.
      task.expirationTime = now + task.life;
      // A count that starts at 0 goes to -1 and on down, so it never meets the test for 1 and
      // repeats without end.
      --task.count;
      Guarded(task.func);
    }
    Recycle();
  }

  void Append(Record record) {
    if (m_freeTaskCls.empty()) m_freeTaskCls.emplace_back();
    m_freeTaskCls.front() = std::move(record);
    // Splicing moves the node without copying it, so references to records stay valid. At the end
    // of the list, a record added by a callback is still reached by the running pass.
    m_activeTaskCls.splice(m_activeTaskCls.end(), m_freeTaskCls, m_freeTaskCls.begin());
  }

  void End(Record& task) {
    task.ended = true;
    // Frees the id, so that ScheduleLate accepts it again.
    std::erase(lateChannel, task.id);
  }

  template <class Test>
  void EndIf(Test test) {
    for (Record& task : m_activeTaskCls) {
      if (!task.ended && test(task)) End(task);
    }
  }

  template <class Test>
  std::optional<TimerTask> First(Test test) const {
    for (const Record& task : m_activeTaskCls) {
      if (task.Scheduled() && test(task)) return task;
    }
    return std::nullopt;
  }

  void Recycle() {
    for (auto next = m_activeTaskCls.begin(); next != m_activeTaskCls.end();) {
      // Stepped on first, because the splice below moves this node into the other list.
      const auto task = next++;
      if (task->Scheduled()) continue;
      // Reached when the owner has gone without a clear, so that its late mark goes too.
      if (!task->ended) End(*task);
      // Releases what the callback captured now, not when the record is reused.
      task->func = nullptr;
      m_freeTaskCls.splice(m_freeTaskCls.end(), m_activeTaskCls, task);
    }
  }

  std::list<Record> m_activeTaskCls, m_freeTaskCls;
  std::vector<DelegateId> lateChannel;
  int m_tagCount = 1000;
  bool m_inited = false;
};

class Timer::Driver final : public Component {
  void OnCreate() override {
    Run::Current().Every(Phase::Timers, [] { RunLocal<Service>().Pass(); });
  }
};

int Timer::Schedule(Request request, float interval, bool immediate, int times) {
  Service& service = RunLocal<Service>();
  const int tag = ++service.m_tagCount;
  Service::Record task{
      {tag, interval, Time::Now() + interval, times, std::move(request.func)}, request.id, request.ownerClass};
  // The flag is set before the object is created, so a timer set during that creation makes no
  // second driver.
  if (!std::exchange(service.m_inited, true)) Object::Create("TimerNode").Add<Driver>();
  if (immediate) {
    Guarded(task.func);
    // The fire just made counts: 1 leaves nothing to store, 3 leaves 2, and 0 becomes -1, which is
    // still endless.
    if (--task.count == 0) return tag;
  }
  service.Append(std::move(task));
  return tag;
}

void Timer::ScheduleLate(Request request) {
  std::vector<DelegateId>& waiting = RunLocal<Service>().lateChannel;
  if (std::ranges::find(waiting, request.id) != waiting.end()) return;
  waiting.push_back(request.id);
  Schedule(std::move(request), 0, false, 1);
}

void Timer::ClearTimer(int handle) {
  RunLocal<Service>().EndIf([&](const auto& task) { return task.tag == handle; });
}

void Timer::ClearEqual(const DelegateId& id) {
  RunLocal<Service>().EndIf([&](const auto& task) { return task.id == id; });
}

void Timer::ClearOwned(LifeId owner, const std::type_info& ownerClass) {
  // A bare lifetime or scene object says nothing about whose code set the timer, so it stands for itself alone.
  const bool anonymous = ownerClass == typeid(Lifetime) || ownerClass == typeid(Object);
  // Classes are compared exactly, so timers recorded for a derived class do not match its base.
  RunLocal<Service>().EndIf(
      [&](const auto& task) { return task.id.owner == owner || (!anonymous && *task.ownerClass == ownerClass); });
}

void Timer::ClearTimers() {
  RunLocal<Service>().EndIf([](const auto&) { return true; });
}

std::optional<Timer::TimerTask> Timer::GetTimer(int handle) {
  return RunLocal<Service>().First([&](const auto& task) { return task.tag == handle; });
}

std::optional<Timer::TimerTask> Timer::GetEqual(const DelegateId& id) {
  return RunLocal<Service>().First([&](const auto& task) { return task.id == id; });
}

}  // namespace tg
