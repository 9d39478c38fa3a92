#include "core/values/time_utils.h"
#include "engine/bridge/device_info.h"
#include "engine/prefs/prefs.h"
#include "engine/run/time.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/user_lifecycle.h"
#include "services/attribution/af_manager.h"
#include "services/sdk_local_data.h"
#include "services/service_test.h"

namespace tg {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class AnalyticsTest : public ServiceTest {
 protected:
  // The three counters of a launch at that time.
  static std::string LaunchAt(std::string_view time) {
    const std::chrono::duration<double> away = TimeUtils::LocalTimeStringToDateTime(time) - TimeUtils::LocalNow();
    Time::ShiftCalendar(away.count());
    const UserLifecycle counters = AdvanceUserLifecycle();
    return fmt::format("{} {} {}", counters.fixedDay, counters.activeDay, counters.hourDay);
  }
};

TEST_F(AnalyticsTest, TheThreeAgesOfAPlayerFollowTheirOwnRules) {
  EXPECT_EQ(LaunchAt("2025-01-01-23-00-00"), "1 1 1");
  EXPECT_EQ(LaunchAt("2025-01-02-01-00-00"), "2 2 1");
  EXPECT_EQ(LaunchAt("2025-01-02-22-59-59"), "2 2 1");
  EXPECT_EQ(LaunchAt("2025-01-05-22-00-00"), "5 3 2");
  EXPECT_EQ(Prefs::GetString("LastHourTime"), "2025-01-04-23-00-00");
  EXPECT_EQ(LaunchAt("2025-01-05-23-00-00"), "5 3 3");
  EXPECT_EQ(LaunchAt("2025-01-06-00-00-00"), "5 4 3");
  EXPECT_EQ(LaunchAt("2024-06-01-12-00-00"), "1 5 3");
}

TEST_F(AnalyticsTest, SavedTimesThatCannotBeReadStartAgainFromNow) {
  for (const char* key : {"RegisterTime", "LastOpenTime", "LastHourTime"}) Prefs::SetString(key, "2025-13-99");
  EXPECT_EQ(LaunchAt("2025-01-01-10-00-00"), "1 1 1");
  EXPECT_EQ(LaunchAt("2025-01-02-10-00-00"), "2 2 2");
}

TEST_F(AnalyticsTest, AnOldRegistrationIsTakenOverWhenItCanBeRead) {
  const std::string now = "2025-01-01-10-00-00";
  const std::pair<std::string, std::string> cases[] = {
      {"12/05/2023 3:45 PM", "2023-12-05-15-45-00"},
      {"2023/12/07 9:5:00", "2023-12-07-09-05-00"},
      {"2023/07/12 9:05 AM", "2023-12-07-09-05-00"},
      {"5/12/2023 3:45 PM", now},
      {"12/05/2023 12:10 PM", now},
      {"12/05/2023 x:10", now},
      {"12/05/2023", now},
  };
  for (const auto& [old, expected] : cases) {
    Prefs::DeleteAll();
    Prefs::SetString("registerDate", old);
    LaunchAt(now);
    EXPECT_EQ(Prefs::GetString("RegisterTime"), expected) << old;
  }
}

TEST_F(AnalyticsTest, EventsKeepTheOrderOfTheirParametersAndEndWithTheAges) {
  AnalyticsController::OpenSignEvent();
  StartServices();
  ASSERT_THAT(sent, ElementsAre(StartsWith("app_open")));
  sent.clear();

  const LevelReport report{
      .level = 3, .mergeLevel = 5, .reviveCount = 1, .propUses = {6, 7, 8, 9}, .duration = 40, .speedUpTime = 12};
  const std::string effort = R"("comat_effectiveness":5,"model_level_param1":6,"model_level_param2":7,)"
                             R"("model_level_param3":8,"model_level_param4":9,"collision_cnt":12,)";
  AnalyticsController::UploadLevelStartEvent(3, 5, 20);
  AnalyticsController::UploadLevelStartEvent(3, 5, 20);
  AnalyticsController::UploadLevelFailEvent(report, 2);
  AnalyticsController::UploadLevelCompletedEvent(report, "一次通过");
  AnalyticsController::UploadLoadingOverEvent(2.5f);
  AnalyticsController::Event("odd", std::vector<ParamValue>{"key"});
  AnalyticsController::Event("even", std::vector<ParamValue>{1, true});
  EXPECT_TRUE(TakeLog("[BuriedPoint]"));
  EXPECT_THAT(
      sent,
      ElementsAre(
          StartsWith(R"(game_start {"mode_level":3,"activity_param1":"首次","comat_effectiveness":5,"_duration":20,)"),
          StartsWith(R"(game_start {"mode_level":3,"activity_param1":"其他",)"),
          StartsWith(R"(game_fail {"mode_level":3,"_duration":40,"mode_level_star":2,)" + effort +
                     R"("mode_maxnum":1,)"),
          StartsWith(R"(game_complete {"mode_level":3,"_duration":40,"_active_duration":0,)" + effort +
                     R"("activity_param1":"一次通过","mode_maxnum":1,)"),
          StartsWith(R"(app_home {"_duration":2,)"), R"(even {"1":true,"_day":1,"user_day":1,"user_24h":1})"));
}

TEST_F(AnalyticsTest, PlayTimeIsReportedEveryTwentySecondsAndWhenTheFocusGoes) {
  StartServices();
  Step();
  sent.clear();
  Wait(27.6f);
  CurrentRun().SetFocused(false);
  Time::SetScale(0);
  Wait(30);
  CurrentRun().SetFocused(true);
  EXPECT_THAT(sent,
              ElementsAre(StartsWith(R"(app_run {"_duration":20,)"), StartsWith(R"(app_run {"_duration":7,)"),
                          StartsWith(R"(app_background {"mode_name":"back","mode_level":7,"mode_level_progress":0,)"),
                          testing::ContainsRegex(R"("background_duration":(29999|3000[01]),)")));
  EXPECT_EQ(SDKLocalData::TotalOnLineTime(), 27);
}

class AttributionTest : public ServiceTest {
 protected:
  struct Sdk : AttributionSdk {
    void SetCustomerUserId(const std::string& id) override { customerId = id; }
    void SendEvent(const std::string& name, const Params&) override { events.push_back(name); }

    std::string customerId;
    std::vector<std::string> events;
  };

  void Start(int megabytes) {
    Restart();
    Provide<AttributionSdk>(sdk = std::make_shared<Sdk>());
    DeviceInfo::Current().memoryMegabytes = megabytes;
    StartServices();
  }

  std::shared_ptr<Sdk> sdk;
};

TEST_F(AttributionTest, MilestonesAreSentOnceEachAndNotFromSmallDevices) {
  for (const int megabytes : {2048, 2049}) {
    Start(megabytes);
    for (const int total : {298, 3598, 3898}) {
      SDKLocalData::SetTotalOnLineTime(total);
      Wait(4.5f);
    }
    SDKLocalData::SetIntsertAdShowedCount(2);
    for (const int count : {2, 3, 4, 43, 48}) SDKLocalData::SetRewardAdShowedCount(count);
    EXPECT_EQ(sdk->events.empty(), megabytes == 2048);
  }
  EXPECT_THAT(sdk->events, ElementsAre("online_time_Lv.5", "online_time_Lv.60", "video_count_5", "video_count_45"));
  EXPECT_EQ(sdk->customerId, "device-1|" + SDKID::Current().ParloId);
}

TEST_F(AttributionTest, OnlyAClearAnswerChangesWhetherTheInstallIsOrganic) {
  Start(4096);
  const std::pair<std::string, bool> steps[] = {
      {R"({"af_status":"ORGANIC"})", true},
      {R"({"af_status":"Non-organic"})", true},
      {R"({"media_source":"a"})", true},
      {"garbage", true},
      {R"({"af_status":"Non-organic","media_source":"a"})", false},
  };
  for (const auto& [data, organic] : steps) {
    Scene::Current().FindAll<AFManager>().at(0)->OnConversionDataSuccess(data);
    EXPECT_EQ(SDKLocalData::IsNatureUser(), organic) << data;
  }
}

}  // namespace
}  // namespace tg
