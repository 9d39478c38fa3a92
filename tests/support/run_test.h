#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/run/log.h"
#include "engine/run/run.h"

namespace tg {

// A test with a run of its own. It fails if an error is logged that it has not taken with TakeLog.
class RunTest : public testing::Test {
 protected:
  explicit RunTest(RunSetup setup = {}) { Restart(std::move(setup)); }
  ~RunTest() override;

  // Ends the run without warning and starts another.
  void Restart(RunSetup setup = {});
  void Step(int frames = 1);
  void Wait(float seconds);
  // Whether a message that contains the text was logged; all such messages are forgotten.
  bool TakeLog(std::string_view text);

 private:
  std::optional<tg::Run> run;
  std::vector<std::pair<LogLevel, std::string>> logged;
};

// testing::Test has a private Run of its own, which hides ours inside a test.
inline Run& CurrentRun() { return Run::Current(); }

}  // namespace tg
