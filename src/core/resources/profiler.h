#pragma once

#include <cstdint>
#include <list>
#include <string>

namespace tg::ResourceFramework {

// A tree of named stopwatches with a text report, for finding out where a load spends its time. It measures the wall
// clock, so nothing in the game may depend on it.
class Profiler {
 public:
  using Clock = std::int64_t (*)();  // In ticks of 100 ns.

  static Profiler Create(std::string name, Clock clock = ElapsedTicks) { return {std::move(name), 0, clock}; }
  Profiler& CreateChild(std::string name);

  void Start() { m_Timestamp = clock(); }
  void Stop();   // Throws unless it is running.
  void Reset();  // And all below it.
  void Restart();
  std::string ToString() const;

 private:
  static constexpr std::int64_t kStopped = -1;

  Profiler(std::string name, int level, Clock clock) : m_Name(std::move(name)), m_Level(level), clock(clock) {}
  static std::int64_t ElapsedTicks();

  std::list<Profiler> m_children;
  std::string m_Name;
  int m_Level;
  Clock clock;
  std::int64_t m_Timestamp = kStopped, m_Time = 0;
  int m_Count = 0;
};

}  // namespace tg::ResourceFramework
