/*
 * Starts the services as a launch of the game would and checks what they report, how the run mode
 * changes them, and how the journal stays within its size. Launch prepares a run, starts the
 * services, plays two frames and returns the journal as lines of event and parameters. Saved data
 * and the journal outlast Prepare, which is how one test can play several launches in a row.
 */
#include <sys/stat.h>

#include <fstream>

#include "data/config/current_bundle_version.h"
#include "engine/base/files.h"
#include "platform/debug_console.h"
#include "platform/stand_ins/journal.h"
#include "platform/stand_ins/stand_in_test.h"
#include "services/ads/ads_controller.h"
#include "services/debug/sdk_debug_manager.h"
#include "services/native/device_utils.h"
#include "services/startup/service_settings.h"
#include "support/thrown.h"

namespace tg {
namespace {

using testing::ElementsAre;

// All that this process has read so far.
std::uint64_t BytesRead() {
  std::ifstream counts("/proc/self/io");
  for (std::string name; counts >> name;) {
    if (std::uint64_t bytes = 0; name == "rchar:" && counts >> bytes) return bytes;
  }
  ADD_FAILURE() << "/proc/self/io has no rchar";
  return 0;
}

class LaunchTest : public StandInTest {
 protected:
  std::vector<std::string> Launch(RunSetup setup) {
    Prepare(std::move(setup));
    // Set before the services start, since the version is among the first things they report.
    CurrentBundleVersion::version() = "1.2.3";
    StartServices();
    Step(2);
    std::vector<std::string> lines;
    for (const auto& line : TakeJournal()) {
      EXPECT_EQ(line["service"], "publisher");
      lines.push_back(line["event"].get<std::string>() + " " + line["params"].dump());
    }
    return lines;
  }
};

// Only the first launch reports _inst_ver, so from the second on app_open is the second line. The
// device id must come from the saved data: it stays the same although the seed and the screen
// change.
TEST_F(LaunchTest, AFirstAndLaterLaunchesReportThemselvesInOrder) {
  const std::string version = R"(user_property {"_app_version":"1.2.3"})",
                    memory = R"(user_property {"_memory_size":4})";
  const std::string config = R"(get_config {"error_msg":"失败","_day":1,"user_day":1,"user_24h":1})";
  EXPECT_THAT(
      Launch({}),
      ElementsAre(R"(user_property {"_inst_ver":"1.2.3"})", version,
                  R"(app_open {"count":1,"life_first":true,"day_first":true,"_day":1,"user_day":1,"user_24h":1})",
                  memory, R"(user_property {"is_system_rooted":0})", config));
  const std::string deviceId = DeviceUtils::GetDeviceId();
  EXPECT_EQ(deviceId.size(), 32u);

  EXPECT_THAT(
      Launch({.seed = 2, .screenSize = {1536, 2048}}),
      ElementsAre(version,
                  R"(app_open {"count":2,"life_first":false,"day_first":false,"_day":1,"user_day":1,"user_24h":1})",
                  memory, R"(user_property {"is_system_rooted":1})", config));
  EXPECT_EQ(DeviceUtils::GetDeviceId(), deviceId);

  // Two days on, _day follows the calendar and is 3, while user_day counts the days with a launch
  // and is 2.
  EXPECT_EQ(Launch({.startUnixTime = RunSetup().startUnixTime + 2 * 86400}).at(1),
            R"(app_open {"count":3,"life_first":false,"day_first":true,"_day":3,"user_day":2,"user_24h":2})");
  EXPECT_TRUE(Scene::Current().FindAll<DebugConsole>().empty() && Scene::Current().FindAll<SDKDebugManager>().empty());
}

TEST_F(LaunchTest, AReleaseRunForcesAdsOnAndLogsOnlyErrors) {
  for (const RunMode mode : {RunMode::Debug, RunMode::Release}) {
    Prepare();
    // Both runs ask for no ads, so only the release mode can be what turns them on. The options
    // are set before GameConfig is first asked for in the run.
    RunLocal<RunOptions>() = {.runMode = mode, .haveAd = false};
    EXPECT_EQ(GameConfig::Instance().haveAd, mode == RunMode::Release);
    Log::Warning("chatter");
    EXPECT_EQ(TakeLog("chatter"), mode == RunMode::Debug);
  }
}

TEST_F(LaunchTest, ContentThatLacksTheServicesEndsTheRunEvenInARelease) {
  // Restart without Prepare leaves a run whose content has no service prefab. The error has to
  // name it and get past Guarded, not be logged and swallowed.
  Restart();
  EXPECT_THAT(Thrown([] { Guarded(StartServices); }), testing::HasSubstr("Builtin/SDKManager"));
}

TEST_F(LaunchTest, ADebugRunShowsEveryServiceReadyAndGivesNoIdAway) {
  Prepare();
  RunLocal<RunOptions>().runMode = RunMode::Debug;
  // Every id gets a value that starts with the same word, so one search finds any of them in the
  // log or the journal.
  for (const auto& [name, field] : SDKIdSet::Fields())
    ServiceSettings::Current().ids.*field = fmt::format("SECRET{}", name);
  ServiceSettings::Current().revenueAppKey = "SECRET";
  StartServices();
  AdsController::ShowBanner();
  Wait(2.5f);
  AdsController::PlayRewardAd(
      WholeRun(), [] {}, "");
  // Long enough for the rewarded video to end, so that the revenue events are written too.
  Wait(4);

  const auto texts = Scene::Current().FindAll<SDKDebugManager>().at(0)->Self().GetAllInChildren<Text>(Search::All);
  EXPECT_EQ(std::ranges::count(texts, "成功", &Text::GetText), 8);
  EXPECT_EQ(Scene::Current().FindAll<DebugConsole>().size(), 1u);
  EXPECT_TRUE(TakeLog("视频广告加载成功"));
  EXPECT_FALSE(TakeLog("SECRET"));
  // Finding revenue first shows that the journal has content; an empty one would pass the second
  // check for nothing.
  EXPECT_THAT(ReadFile(JournalPath()), AllOf(testing::HasSubstr("\"revenue\""), Not(testing::HasSubstr("SECRET"))));
}

TEST_F(LaunchTest, TheJournalDropsItsOldestLinesToStayWithinItsLimit) {
  for (int i = 0; i < 300; ++i) {
    // Starting a new run every 100 records shows that the journal carries on across runs. The
    // limit is set on every pass because it belongs to the run's own Journal.
    if (i % 100 == 0) Prepare();
    RunLocal<Journal>().maxBytes = 2000;
    RunLocal<Journal>().Record("test", "count", {{"n", i}});
    ASSERT_LE(std::filesystem::file_size(JournalPath()), 2000u);
  }
  const auto lines = TakeJournal();
  ASSERT_GT(lines.size(), 10u);
  // The lines kept must be the newest, without a gap: 40 lines would have to start at 260 and end
  // at 299.
  EXPECT_EQ(lines.front()["params"]["n"], 300 - lines.size());
  EXPECT_EQ(lines.back()["params"]["n"], 299);
}

// However far the journal has outgrown its limit, only the part that it keeps is read.
TEST_F(LaunchTest, AJournalFarOverItsLimitIsReadOnlyForWhatItKeeps) {
  {
    std::ofstream journal(JournalPath(), std::ios::binary);
    journal.seekp(std::streamoff{5} << 30);  // Five gigabytes of nothing, which costs nothing on the disk.
    // No line break comes before the first event, so it shares its line with the five gigabytes of
    // zeros and is dropped with them.
    for (const char* event : {"cut", "second", "third"}) {
      journal << R"({"service": "test", "event": ")" << event << R"(", "params": {}})" << '\n';
    }
  }
  Prepare();
  ASSERT_GT(std::filesystem::file_size(JournalPath()), RunLocal<Journal>().maxBytes);
  const std::uint64_t before = BytesRead();
  RunLocal<Journal>().Record("test", "fourth");
  // Reading the file from its start would count gigabytes here; only the tail may be read.
  EXPECT_LT(BytesRead() - before, RunLocal<Journal>().maxBytes);
  std::vector<std::string> events;
  for (const auto& line : TakeJournal()) events.push_back(line["event"]);
  EXPECT_THAT(events, ElementsAre("second", "third", "fourth"));
}

// Pipes where the journal or its shortened form would be written are passed over, and nothing waits on them.
TEST_F(LaunchTest, PipesInTheJournalsPlaceHoldNothingUp) {
  // Opening a pipe for writing normally blocks until someone reads from it, and no one does. That
  // the test ends at all is part of the check.
  ASSERT_EQ(mkfifo(JournalPath().c_str(), 0600), 0);
  Prepare();
  RunLocal<Journal>().Record("test", "lost");
  EXPECT_TRUE(TakeLog(JournalPath() + ": not a regular file"));
  // The pipe is left where it is, not replaced by a file.
  EXPECT_FALSE(std::filesystem::is_regular_file(JournalPath()));

  std::filesystem::remove(JournalPath());
  std::string full;
  // 3000 bytes against a limit of 2000 force the next record to shorten the journal.
  while (full.size() < 3000)
    full += R"({"service": "test", "event": "old", "params": {}})"
            "\n";
  WriteFile(JournalPath(), full);
  // The shortened form would be written here before it takes the journal's place, so this pipe
  // stands in the way of that step.
  ASSERT_EQ(mkfifo((JournalPath() + ".part").c_str(), 0600), 0);
  Prepare();
  RunLocal<Journal>().maxBytes = 2000;
  RunLocal<Journal>().Record("test", "kept");
  // Even so, the journal must end up within its limit, with the new record as its last line.
  EXPECT_LE(std::filesystem::file_size(JournalPath()), 2000u);
  EXPECT_EQ(TakeJournal().back()["event"], "kept");
}

}  // namespace
}  // namespace tg
