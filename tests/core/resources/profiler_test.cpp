/*
 * Runs a small profiler tree on a clock of its own and compares the exact report text.
 */
#include "core/resources/profiler.h"

#include <gtest/gtest.h>

#include "support/thrown.h"

namespace tg::ResourceFramework {
namespace {

TEST(ProfilerTest, ReportsTheTree) {
  static std::int64_t now = 0;
  // Each reading advances the clock by 3,000,000 ticks, so two start and stop pairs measure
  // 6,000,000, reported as 600 ms.
  Profiler root = Profiler::Create("root", [] { return now += 3'000'000; });
  Profiler& inner = root.CreateChild("outer").CreateChild("inner");
  root.CreateChild("last");
  for (int i = 0; i < 2; ++i) {
    inner.Start();
    inner.Stop();
  }
  EXPECT_EQ(root.ToString(),
            "\nroot\n|--outer\n|  |--inner [Count: 2, Time: 600.00毫秒    0.60秒    0.0100分]\n|--last");
  EXPECT_EQ(Thrown([&] { inner.Stop(); }), "Profiler Stop error, repeat stop, name: inner");
  root.Restart();
  EXPECT_EQ(inner.ToString(), "\n|  |--inner");
}

}  // namespace
}  // namespace tg::ResourceFramework
