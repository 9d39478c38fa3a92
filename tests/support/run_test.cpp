#include "support/run_test.h"

namespace tg {

RunTest::~RunTest() {
  for (const auto& [level, message] : logged) {
    if (level == LogLevel::Error) ADD_FAILURE() << "Unexpected error in the log: " << message;
  }
}

void RunTest::Restart(RunSetup setup) {
  run.emplace(std::move(setup));
  Log::Written().Connect(WholeRun(),
                         [this](LogLevel level, const std::string& message) { logged.emplace_back(level, message); });
}

void RunTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) run->Step();
}

void RunTest::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

bool RunTest::TakeLog(std::string_view text) {
  return std::erase_if(logged, [&](const auto& entry) { return entry.second.find(text) != std::string::npos; }) > 0;
}

}  // namespace tg

#ifdef __SANITIZE_THREAD__
// libzip converts dates while it opens a file. The C library guards that with a lock that the sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() { return "race:tzset_internal\n"; }
#endif
