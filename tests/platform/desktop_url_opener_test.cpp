/*
 * Checks which addresses may be opened and how the browser process is started. A small script
 * poses as the browser and writes down its process id and its arguments, which the test then reads
 * back. It first tries addresses to refuse, then two to open, and at last waits for the final
 * child process to be gone.
 */
#include "platform/desktop_url_opener.h"

#include <sys/wait.h>

#include <thread>

#include "common/temp_folder.h"
#include "engine/base/files.h"
#include "support/run_test.h"

namespace tg {
namespace {

using DesktopUrlOpenerTest = RunTest;

TEST_F(DesktopUrlOpenerTest, OnlyWebAddressesAndContentFilesReachTheBrowserNoShellReadsThemAndItIsReaped) {
  const TempFolder folder, content;
  const std::string browser = folder.path + "/browser", heard = browser + ".heard";
  // The arguments go to a .part file that is then renamed, so .heard is complete as soon as it
  // exists. The process id is written before that, so it can be read by then too.
  WriteFile(browser,
            "#!/bin/sh\necho $$ > \"$0.pid\"; printf '%s|' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.heard\"\n");
  std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
  WriteFile(content.path + "/privacy/en.html", "note");
  WriteFile(content.path + "/my notes/a b.html", "note");
  // The link lies inside the content folder but leads out of it, so its address must be refused
  // below.
  std::filesystem::create_symlink("/etc/passwd", content.path + "/out");
  Restart({.contentDir = content.path});
  DesktopUrlOpener opener(browser);

  const std::string root = "file://" + content.path;
  const std::string note = ContentFileAddress("privacy/en.html");
  EXPECT_EQ(note, root + "/privacy/en.html");
  EXPECT_EQ(ContentFileAddress("my notes/a b.html"), root + "/my%20notes/a%20b.html");
  for (const std::string& refused : std::vector<std::string>{
           "", "file:///etc/passwd", "--help", "javascript:1", "https://", "https://a b", "http://a\n", note + "%00",
           note + "%2", root + "/privacy/../privacy/en.html", root + "/./privacy/en.html", root + "/privacy",
           root + "/missing.html", root + "/out", root + "/my notes/a b.html", "file://privacy/en.html",
           root + "/%2E%2E", "file://" + folder.path + "/browser"}) {
    EXPECT_FALSE(opener.Open(refused)) << refused;
  }
  EXPECT_TRUE(MayOpen(root + "/my%20notes/a%20b.html"));
  for (const std::string& url : {std::string("https://example.org/?a=$(id)&b='`id`';"), note}) {
    // Without this the second round would find the first round's file and not wait for its own.
    std::filesystem::remove(heard);
    ASSERT_TRUE(opener.Open(url));
    for (int i = 0; i < 2000 && !std::filesystem::exists(heard); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A single bar at the end shows that the address arrived as one argument, with its quotes, &
    // and $( ) untouched.
    EXPECT_EQ(ReadFile(heard), url + "|");
  }

  // Once it has ended, nothing of it is left to wait for.
  const pid_t child = std::stoi(ReadFile(browser + ".pid"));
  siginfo_t ended{};
  bool reaped = false;
  for (int i = 0; i < 2000 && !reaped; ++i) {
    // WNOWAIT leaves an ended child in place, so the test never does the reaping itself. Only
    // ECHILD, no such child, counts as success.
    reaped = waitid(P_PID, child, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 && errno == ECHILD;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(reaped);
}

}  // namespace
}  // namespace tg
