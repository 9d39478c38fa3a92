/*
 * Adds up time for each named node: Start notes the clock, Stop adds the difference to the total
 * and counts the run. A parent's time is its own measurement, not the sum of its children.
 */
#include "core/resources/profiler.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>

namespace tg::ResourceFramework {

Profiler& Profiler::CreateChild(std::string name) {
  // A std::list never moves its elements, so this reference stays good when more children are
  // added.
  return m_children.emplace_back(Profiler(std::move(name), m_Level + 1, clock));
}

void Profiler::Stop() {
  if (m_Timestamp == kStopped) throw std::runtime_error("Profiler Stop error, repeat stop, name: " + m_Name);
  m_Time += clock() - m_Timestamp;
  ++m_Count;
  m_Timestamp = kStopped;
}

void Profiler::Reset() {
  m_Count = 0;
  m_Time = 0;
  m_Timestamp = kStopped;
  for (Profiler& child : m_children) child.Reset();
}

void Profiler::Restart() {
  Reset();
  Start();
}

std::string Profiler::ToString() const {
  std::string report = "\n";
  // Level 2 gives "|  |--", and the root at level 0 gets no prefix.
  for (int level = 1; level <= m_Level; ++level) report += level < m_Level ? "|  " : "|--";
  report += m_Name;
  if (m_Count > 0) {
    const auto ticks = static_cast<float>(m_Time);  // Reported in milliseconds, seconds and minutes.
    // For example, 25,000,000 ticks print as 2500.00, 2.50 and 0.0417.
    report += fmt::format(" [Count: {}, Time: {:.2f}毫秒    {:.2f}秒    {:.4f}分]", m_Count, ticks / 1e4f, ticks / 1e7f,
                          ticks / 6e8f);
  }
  for (const Profiler& child : m_children) report += child.ToString();
  return report;
}

std::int64_t Profiler::ElapsedTicks() {
  return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::nanoseconds(100);
}

}  // namespace tg::ResourceFramework
