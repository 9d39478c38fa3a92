#include "platform/desktop_url_opener.h"

#include <thread>

#include "common/temp_folder.h"
#include "engine/base/files.h"
#include "support/run_test.h"

namespace tg {
namespace {

using DesktopUrlOpenerTest = RunTest;

TEST_F(DesktopUrlOpenerTest, OnlyWebAddressesReachTheBrowserAndNoShellReadsThem) {
  const TempFolder folder;
  const std::string browser = folder.path + "/browser", heard = browser + ".heard";
  WriteFile(browser, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.heard\"\n");
  std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
  DesktopUrlOpener opener(browser);

  for (const char* refused :
       {"", "file:///etc/passwd", "--help", "javascript:1", "https://", "https://a b", "http://a\n"}) {
    EXPECT_FALSE(opener.Open(refused)) << refused;
  }
  const std::string url = "https://example.org/?a=$(id)&b='`id`';";
  ASSERT_TRUE(opener.Open(url));
  for (int i = 0; i < 2000 && !std::filesystem::exists(heard); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(ReadFile(heard), url + "|");
}

}  // namespace
}  // namespace tg
