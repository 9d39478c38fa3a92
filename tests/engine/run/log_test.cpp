#include "engine/run/log.h"

#include "support/run_test.h"

namespace tg {
namespace {

struct LogTest : RunTest {
  LogTest() {
    Log::Written().Connect(WholeRun(), [this](LogLevel, const std::string& message) { last = message; });
  }
  std::string last;
};

// A saved value or a server's reply is quoted as it came, but can neither forge a line nor steer a terminal.
TEST_F(LogTest, AnOutsideTextIsEscaped) {
  const std::pair<std::string, std::string> cases[] = {
      {"1\nerror: the save is gone", "1\\nerror: the save is gone"},
      {"\x1b[2J\x1b]0;title\a\r\t", "\\x1b[2J\\x1b]0;title\\x07\\r\\t"},
      {std::string("cut\0short", 9), "cut\\x00short"},
      {"\xc2\x9b"
       "31m \x9b"
       "31m \xff\x7f",
       "\\xc2\\x9b31m \\x9b31m \\xff\\x7f"},
      {"锡兵 \\x41 'ok'", "锡兵 \\x41 'ok'"},
  };
  for (const auto& [saved, written] : cases) {
    Log::Warning("The saved {} '{}' is not sound", "CoinCount", saved);
    EXPECT_EQ(last, "The saved CoinCount '" + written + "' is not sound");
  }
}

TEST_F(LogTest, ALongTextIsCutToItsStart) {
  std::string huge(10'000'000, '9');
  huge.replace(Log::kMaxArgumentBytes - 1, 3, "铁");  // So that the cut falls inside it.
  Log::Error("The saved {} '{}' is not sound; it is now '{}'", "CoinCount", huge, 0);
  EXPECT_EQ(last, "The saved CoinCount '" + std::string(Log::kMaxArgumentBytes - 1, '9') +
                      "... (10000000 bytes in all)' is not sound; it is now '0'");
  EXPECT_TRUE(TakeLog("is not sound"));
}

// Later the game goes on past a fault, but a start that stopped halfway would leave the loading screen up for good.
TEST_F(LogTest, AnExceptionEndsTheRunOnlyWhileTheGameStarts) {
  const auto fault = [] { throw std::invalid_argument("a fault"); };
  SetStarting(true);
  EXPECT_THROW(Guarded(fault), std::invalid_argument);
  SetStarting(false);
  EXPECT_NO_THROW(Guarded(fault));
  EXPECT_TRUE(TakeLog("Exception: a fault"));
  EXPECT_THROW(Guarded([] { throw ContentError("no content"); }), ContentError);
}

}  // namespace
}  // namespace tg
