/*
 * Runs the whole app offscreen to check that it can start twice in one process with the same
 * picture, and checks how it prints the log and refuses bad content folders.
 */
#include "app/app.h"

#include <gtest/gtest.h>

#include "engine/render/view.h"
#include "engine/run/log.h"
#include "platform/graphics/offscreen.h"

namespace tg {
namespace {

TEST(AppTest, StartsDrawsAndStartsAgainInOneProcess) {
  Offscreen offscreen({135, 240});
  std::vector<std::uint8_t> pictures[2];
  for (auto& picture : pictures) {
    App app;
    // Any message that reaches this signal fails the test, whatever its level.
    Log::Written().Connect(WholeRun(), [](LogLevel, const std::string& message) { ADD_FAILURE() << message; });
    app.Start();
    for (int frame = 0; frame < 180; ++frame) app.Step();
    EXPECT_NE(View::Main(), nullptr);
    offscreen.Draw();
    picture = offscreen.Read().rgba;
  }
  EXPECT_TRUE(pictures[0] == pictures[1]) << "one seed must give one game";
}

// A text in the log that holds a NUL is written whole.
TEST(AppTest, PrintsTheLogWhole) {
  App app;
  app.PrintLog();
  testing::internal::CaptureStderr();
  // The explicit length of 4 keeps the NUL and what follows it; without it the string would end
  // after the "1".
  Log::Warning("The saved {} '{}' is not sound", "CoinCount", std::string("1\0;9", 4));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: The saved CoinCount '1\\x00;9' is not sound\n");
}

TEST(AppTest, RefusesAFolderThatHoldsNoContent) {
  EXPECT_THROW(App({.contentDir = "/no/such/folder"}), ContentError);
  // The root folder does exist, so this covers a folder that is there but holds no content.
  EXPECT_THROW(App({.contentDir = "/"}).Start(), std::runtime_error);
}

}  // namespace
}  // namespace tg
