/*
 * Starts one run in each mode, with ads switched off in the options, and checks that a release run
 * turns them on regardless and drops a warning that a debug run logs.
 */
#include "data/config/game_config.h"

#include "data/config/run_options.h"
#include "support/run_test.h"

namespace tg {
namespace {

using GameConfigTest = RunTest;

TEST_F(GameConfigTest, AReleaseRunForcesAdsOnAndLogsOnlyErrors) {
  for (const RunMode mode : {RunMode::Debug, RunMode::Release}) {
    Restart();
    // The options go into the new run before anything here asks for the config or logs.
    RunLocal<RunOptions>() = {.runMode = mode, .haveAd = false};
    EXPECT_EQ(GameConfig::Instance().haveAd, mode == RunMode::Release);
    Log::Warning("chatter");
    EXPECT_EQ(TakeLog("chatter"), mode == RunMode::Debug);
  }
}

}  // namespace
}  // namespace tg
