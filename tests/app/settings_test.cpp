/*
 * Tests that settings land in their fields and that anything wrong is refused with a message that
 * starts with the file and names the trouble. Cases about values parse a text directly. Those
 * about size, aliases or the kind of file go through a real file in a temporary folder, since that
 * is where Read and Find apply their limits.
 */
#include "app/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/temp_folder.h"
#include "engine/base/files.h"
#include "engine/base/yaml.h"
#include "support/thrown.h"

namespace tg {
namespace {

TEST(SettingsTest, ReadsEveryKey) {
  const Settings settings = Settings::From(ParseYaml(R"(
run_mode: Debug
have_ad: false
servers: {config: "http://a", events: "http://b", test_events: "https://c", privacy_policy: ""}
ids: {ProjectId: abc}
device: {online: false}
season_start: 2025-03-09
)"));
  EXPECT_TRUE(settings.debug);
  EXPECT_FALSE(settings.haveAd || settings.online);
  // Joined into one string, so a single comparison also catches two addresses that were swapped.
  EXPECT_EQ(settings.services.servers.config + settings.services.servers.events + settings.services.servers.testEvents,
            "http://ahttp://bhttps://c");
  EXPECT_EQ(settings.services.ids.ProjectId, "abc");
  EXPECT_TRUE(settings.seasonStart == std::chrono::year(2025) / 3 / 9);
  // An empty document is accepted and leaves debug off.
  EXPECT_FALSE(Settings::From(ParseYaml("")).debug);
}

TEST(SettingsTest, RefusesByName) {
  // The cases cover unknown keys, names and values that differ only in case, wrong shapes, an
  // address that is not for the web, a day that does not exist and text left over after a date.
  const std::pair<const char*, const char*> cases[] = {
      {"volume: 3", "volume"},
      {"run_mode: debug", "run_mode"},
      {"have_ad: [true]", "have_ad"},
      {"servers: none", "servers"},
      {"servers: {event: ''}", "event"},
      {"servers: {privacy_policy: 'file:///etc/passwd'}", "privacy_policy"},
      {"ids: {ProjectID: a}", "ProjectID"},
      {"device: {online: 2}", "online"},
      {"season_start: 2025-02-30", "season_start"},
      {"season_start: 2025-02-03 noon", "season_start"},
  };
  for (const auto& [text, key] : cases) {
    try {
      Settings::From(ParseYaml(text, "settings.yaml"));
      // This records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted " << text;
    } catch (const ContentError& error) {
      const std::string message = error.what();
      EXPECT_TRUE(message.starts_with("settings.yaml:1") && message.find(key) != message.npos) << message;
    }
  }
}

// A file that could only grow is refused before it does.
TEST(SettingsTest, RefusesAFileThatIsLargeOrUsesAliases) {
  // Ten times as many values with every line: a billion in the last.
  std::string aliases = "have_ad: &t true\nrun_mode: &a [x, x, x, x, x, x, x, x, x, x]\n";
  // The first round writes "b: &b [*a, *a, ...]" with ten aliases, so b stands for 100 values
  // where a holds ten.
  for (char level = 'b'; level <= 'j'; ++level) {
    std::string ten;
    for (int i = 0; i < 10; ++i) ten += (i > 0 ? ", *" : "*") + std::string(1, level - 1);
    aliases += std::string(1, level) + ": &" + level + " [" + ten + "]\n";
  }
  const std::pair<std::string, std::string> cases[] = {
      {aliases, ":3: an alias (*name) is not allowed here"},
      {"device: {online: &on true}\nhave_ad: *on", ":2: an alias"},
      {"run_mode: Debug\n" + std::string(64 * 1024, '#'), ": a settings file cannot be longer than 64 KB"},
  };
  const TempFolder folder;
  const std::string path = folder.path + "/settings.yaml";
  for (const auto& [text, refusal] : cases) {
    WriteFile(path, text);
    // Only the start of the message is compared, so more text may follow the refusal.
    EXPECT_EQ(Thrown([&] { Settings::Read(path); }).substr(0, path.size() + refusal.size()), path + refusal);
  }
  // Just over 60 KB is within the limit, which shows that a long file is not refused too early.
  WriteFile(path, "run_mode: Debug\n" + std::string(60 * 1024, '#'));
  EXPECT_TRUE(Settings::Read(path).debug);
}

// Nothing waits on a pipe in the data folder: what is not a file is refused as soon as it is open.
TEST(SettingsTest, RefusesWhatIsNotARegularFile) {
  const TempFolder folder;
  const std::string path = folder.path + "/settings.yaml";
  for (const bool pipe : {true, false}) {
    // Opening a pipe for reading normally blocks until a writer comes, so waiting on it would hang
    // the test. The second round puts a folder in its place.
    ASSERT_EQ(pipe ? mkfifo(path.c_str(), 0600) : mkdir(path.c_str(), 0700), 0);
    EXPECT_EQ(Thrown([&] { Settings::Find("", folder.path); }), path + ": not a regular file");
    std::filesystem::remove(path);
  }
}

}  // namespace
}  // namespace tg
