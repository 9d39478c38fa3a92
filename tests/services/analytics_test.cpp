/*
 * Exercises the reporting services, from launch counters to attribution. The tests move the
 * calendar, the game clock or saved values, let the services react, and compare what the fixture
 * collected or what a recording attribution SDK was given. Much of the state is saved, so the
 * steps within a test build on each other and their order matters. Starting the services sends
 * events of its own, which is why the lists are cleared before a comparison.
 */
#include "core/values/time_utils.h"
#include "data/local_data.h"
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
    // The distance is taken from the present calendar, so a launch may also lie before the one
    // preceding it. The counters rest on times saved by earlier launches.
    const std::chrono::duration<double> away = TimeUtils::LocalTimeStringToDateTime(time) - TimeUtils::LocalNow();
    Time::ShiftCalendar(away.count());
    const UserLifecycle counters = AdvanceUserLifecycle();
    return fmt::format("{} {} {}", counters.fixedDay, counters.activeDay, counters.hourDay);
  }
};

TEST_F(AnalyticsTest, TheThreeAgesOfAPlayerFollowTheirOwnRules) {
  EXPECT_EQ(LaunchAt("2025-01-01-23-00-00"), "1 1 1");
  // Two hours later it is a new date, so the first two counters move, but the third needs a full
  // 24 hours. The next launch misses them by one second.
  EXPECT_EQ(LaunchAt("2025-01-02-01-00-00"), "2 2 1");
  EXPECT_EQ(LaunchAt("2025-01-02-22-59-59"), "2 2 1");
  // The first counts days since registration, played or not; the second counts days with a launch.
  // The third rises by one however long the pause, 95 hours here, while its saved time moves on by
  // the three whole days, not to the launch.
  EXPECT_EQ(LaunchAt("2025-01-05-22-00-00"), "5 3 2");
  EXPECT_EQ(Prefs::GetString("LastHourTime"), "2025-01-04-23-00-00");
  EXPECT_EQ(LaunchAt("2025-01-05-23-00-00"), "5 3 3");
  // At midnight sharp the second counter already sees a new date, while the first still gives 5.
  EXPECT_EQ(LaunchAt("2025-01-06-00-00-00"), "5 4 3");
  // With the clock set back before the registration, the first falls to 1, the second takes the
  // other date for a new day, and the third stays.
  EXPECT_EQ(LaunchAt("2024-06-01-12-00-00"), "1 5 3");
}

TEST_F(AnalyticsTest, SavedTimesThatCannotBeReadStartAgainFromNow) {
  for (const char* key : {"RegisterTime", "LastOpenTime", "LastHourTime"}) Prefs::SetString(key, "2025-13-99");
  EXPECT_EQ(LaunchAt("2025-01-01-10-00-00"), "1 1 1");
  // Only right if the launch before replaced the unreadable times: this one is exactly 24 hours
  // later.
  EXPECT_EQ(LaunchAt("2025-01-02-10-00-00"), "2 2 2");
}

TEST_F(AnalyticsTest, AnOldRegistrationIsTakenOverWhenItCanBeRead) {
  const std::string now = "2025-01-01-10-00-00";
  // After a leading year comes the month, but with AM or PM the day, so the second and third cases
  // both mean 7 December. What is refused gives the time of the launch.
  const std::pair<std::string, std::string> cases[] = {
      {"12/05/2023 3:45 PM", "2023-12-05-15-45-00"},
      {"2023/12/07 9:5:00", "2023-12-07-09-05-00"},
      {"2023/07/12 9:05 AM", "2023-12-07-09-05-00"},
      // What follows the time of day is not read, however long.
      {"12/05/2023 3:45 PM GMT+01:00, Central European Standard Time, as set on the device", "2023-12-05-15-45-00"},
      {"5/12/2023 3:45 PM", now},
      {"12/05/2023 12:10 PM", now},
      {"12/05/2023 x:10", now},
      {"12/05/2023", now},
  };
  for (const auto& [old, expected] : cases) {
    Prefs::DeleteKey("RegisterTime");
    Prefs::SetString("registerDate", old);
    LaunchAt(now);
    EXPECT_EQ(Prefs::GetString("RegisterTime"), expected) << old;
  }
}

TEST_F(AnalyticsTest, EventsKeepTheOrderOfTheirParametersAndEndWithTheAges) {
  // Sent before the services start, so it is lost and not held back: only app_open appears below.
  AnalyticsController::OpenSignEvent();
  StartServices();
  ASSERT_THAT(sent, ElementsAre(StartsWith("app_open")));
  sent.clear();

  // No two values are the same, so a field that lands under the wrong name shows. For example,
  // speedUpTime goes out as collision_cnt and reviveCount as mode_maxnum.
  const LevelReport report{
      .level = 3, .mergeLevel = 5, .reviveCount = 1, .propUses = {6, 7, 8, 9}, .duration = 40, .speedUpTime = 12};
  const std::string effort = R"("comat_effectiveness":5,"model_level_param1":6,"model_level_param2":7,)"
                             R"("model_level_param3":8,"model_level_param4":9,"collision_cnt":12,)";
  AnalyticsController::UploadLevelStartEvent(3, 5, 20);
  AnalyticsController::UploadLevelStartEvent(3, 5, 20);
  AnalyticsController::UploadLevelFailEvent(report, 2);
  AnalyticsController::UploadLevelCompletedEvent(report, "一次通过");
  AnalyticsController::UploadLoadingOverEvent(2.5f);
  // The list alternates names and values. A name without a value sends nothing and leaves a log
  // entry, while 1 and true make a parameter named 1.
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

// The dashboards know each of these by its exact names. The director is on level 7, and the saved merge level is 9.
TEST_F(AnalyticsTest, TheCatalogueSendsWhatTheDashboardsExpect) {
  using A = AnalyticsController;
  using std::bind_front;
  // bind_front() fixes the arguments, so each entry can be sent without any. The numbers tell
  // their sources apart: a level passed in is 3 and the director's 7; a comat_effectiveness passed
  // in is 5 and the saved merge level 9.
  const struct {
    Callback send;
    std::string name, params;
  } cases[] = {
      {bind_front(A::UploadRewardAdEvent, RewardAdEventType::展示按钮, "here"), "video_show",
       R"("video_name":"here","mode_level":7)"},
      {bind_front(A::UploadInsertAdEvent, InsertAdEventType::无广告, "here"), "insert_nonet",
       R"("video_name":"here","mode_level":7)"},
      {bind_front(A::UploadLevelProgressEvent, 3, 2, 15), "game_progress",
       R"("mode_level":3,"mode_level_star":2,"_duration":15)"},
      {bind_front(A::UploadLevelClickExitEvent, 3, 2, 5), "game_pause",
       R"("mode_level":3,"mode_level_star":2,"comat_effectiveness":5)"},
      {bind_front(A::UploadLevelConfirmExitEvent, 3, 2, 5), "game_quit",
       R"("mode_level":3,"mode_level_star":2,"comat_effectiveness":5)"},
      {bind_front(A::UploadLevelReviveEvent, 3, 2), "game_revive", R"("mode_level":3,"mode_level_star":2)"},
      {bind_front(A::UploadWinPanelSelectRewardEvent, 3, "钻石"), "activity_reward",
       R"("activity_name":"结算","mode_level":3,"activity_param3":"钻石")"},
      {bind_front(A::UploadErrorMessage, 3, 5), "activity_fail",
       R"("activity_name":"错误1","mode_level":3,"comat_effectiveness":5)"},
      {bind_front(A::UploadClickHomeButtonEvent, "设置"), "element_use", R"("ui_name":"设置")"},
      {bind_front(A::UploadAutoShowWindowEvent, "签到"), "element_show", R"("ui_name":"签到","mode_level":7)"},
      {bind_front(A::UploadMergeGuide, false), "element_show", R"("ui_name":"引导购买棋子")"},
      {bind_front(A::UploadMergeGuide, true), "element_use", R"("ui_name":"引导购买棋子")"},
      {bind_front(A::UploadGuide, "step"), "activity_complete", R"("activity_name":"guide","activity_param1":"step")"},
      {bind_front(A::UploadOpenShopEvent, "page"), "ui_open", R"("ui_name":"商店","activity_mode":"page")"},
      {bind_front(A::UploadBuyRoleEvent, "商店内", 4, 2, 11), "item_get",
       R"("item_name":"角色","activity_mode":"商店内","mode_level":7,"develop_lv":4,"item_type5":2,"item_number":11)"},
      {bind_front(A::UploadBuyPropEvent, "关卡内", 3), "item_get",
       R"("item_name":"道具","activity_mode":"关卡内","mode_level":7,"item_id":3)"},
      {bind_front(A::UploadMergeRoleEvent, 4), "develop_unlock",
       R"("develop_name":"合成角色","develop_lv":4,"mode_level":7)"},
      {bind_front(A::UploadDeleteRoleEvent, 4), "develop_use",
       R"("develop_name":"删除角色","develop_lv":4,"mode_level":7)"},
      {bind_front(A::TalentLevelUpEvent, "talent", 4), "develop_levelup",
       R"("develop_name":"talent","develop_lv":4,"mode_level":7,"comat_effectiveness":9)"},
      {A::UploadOpenOffLineRewardPanelEvent, "ui_open", R"("ui_name":"离线收益")"},
      {A::OpenHeroInfoPanelEvent, "ui_open", R"("ui_name":"棋子战力界面")"},
      {A::UploadOpenPraisePanelEvent, "activity_start", R"("activity_name":"好评")"},
      {bind_front(A::UploadClosePraisePanelEvent, 4), "activity_complete",
       R"("activity_name":"好评","activity_param1":"4")"},
      {A::OpenSignEvent, "activity_start", R"("activity_name":"签到")"},
      {A::OpenTaskEvent, "activity_start", R"("activity_name":"任务")"},
      {bind_front(A::GetSignRewardEvent, 12), "activity_reward",
       R"("activity_name":"签到","activity_step_old":12,"mode_level":7,"comat_effectiveness":9)"},
      {bind_front(A::UploadReceivedTaskRewardEvent, 6, 3, 5, 2), "activity_complete",
       R"("activity_name":"任务","activity_param1":"6","mode_level":3,"activity_step_old":2,"comat_effectiveness":5)"},
      {bind_front(A::TurntableClickEvent, true), "activity_start", R"("activity_name":"抽奖","activity_mode1":"免费")"},
      {bind_front(A::TurntableClickEvent, false), "activity_start",
       R"("activity_name":"抽奖","activity_mode1":"激励")"},
      {bind_front(A::TurntableGetRewardEvent, "prize"), "activity_reward",
       R"("activity_name":"抽奖","activity_mode3":"prize")"},
      {A::OpenGrowPassesEvent, "activity_start", R"("activity_name":"成长基金")"},
      {A::OpenSeasonPassesEvent, "activity_start", R"("activity_name":"对决宝典")"},
      {bind_front(A::GetGrowPassesRewardEvent, 4, true), "activity_reward",
       R"("activity_name":"成长基金","activity_step_old":4,"activity_param1":"豪华奖励","mode_level":7,"comat_effectiveness":9)"},
      {bind_front(A::GetSeasonPassesRewardEvent, 4, false), "activity_reward",
       R"("activity_name":"对决宝典","activity_step_old":4,"activity_param1":"普通奖励","mode_level":7,"comat_effectiveness":9)"},
  };
  StartServices();
  LocalData::SetMergeLevel(9);
  for (const auto& [send, name, params] : cases) {
    sent.clear();
    send();
    // The whole text is compared, so an extra parameter fails too.
    EXPECT_THAT(sent, ElementsAre(name + " {" + params + R"(,"_day":1,"user_day":1,"user_24h":1})"));
  }

  properties.clear();
  A::SetCurrentLevelProperty(3);
  A::SetABTest1GroupProperty("B");
  A::SetTotalGameTimeProperty(80);
  EXPECT_THAT(properties, ElementsAre(R"({"_current_level":3})", R"({"_chnl_ab":"B"})", R"({"_active_duration":80})"));
}

TEST_F(AnalyticsTest, PlayTimeIsReportedEveryTwentySecondsAndWhenTheFocusGoes) {
  StartServices();
  Step();
  sent.clear();
  // This gives one full report of 20 seconds and, when the focus goes, the remaining 7, without
  // the fraction.
  Wait(27.6f);
  CurrentRun().SetFocused(false);
  // The 30 seconds away must be measured even though scaled time stands still.
  Time::SetScale(0);
  Wait(30);
  CurrentRun().SetFocused(true);
  // The rest of the play time comes before app_background, and the return brings the length of the
  // absence in milliseconds, give or take one.
  EXPECT_THAT(sent,
              ElementsAre(StartsWith(R"(app_run {"_duration":20,)"), StartsWith(R"(app_run {"_duration":7,)"),
                          StartsWith(R"(app_background {"mode_name":"back","mode_level":7,"mode_level_progress":0,)"),
                          testing::ContainsRegex(R"("background_duration":(29999|3000[01]),)")));
  // 20 and 7: time in the background does not count as play.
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

  // Begins anew with a fresh recorder, which is in place, like the memory size, before the
  // services start.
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
    // Each wait carries the total over a mark: 298 passes 300 seconds, 5 minutes, and 3598 passes
    // 3600, an hour. 3898 passes 65 minutes, which is no milestone, and the hour is not sent
    // again.
    for (const int total : {298, 3598, 3898}) {
      SDKLocalData::SetTotalOnLineTime(total);
      Wait(4.5f);
    }
    SDKLocalData::SetIntsertAdShowedCount(2);
    // Both kinds of ad are added up: with the 2 above, the sums are 4, 5, 6, 45 and 50, and of
    // these 5 and 45 bring an event.
    for (const int count : {2, 3, 4, 43, 48}) SDKLocalData::SetRewardAdShowedCount(count);
    EXPECT_EQ(sdk->events.empty(), megabytes == 2048);
  }
  EXPECT_THAT(sdk->events, ElementsAre("online_time_Lv.5", "online_time_Lv.60", "video_count_5", "video_count_45"));
  EXPECT_EQ(sdk->customerId, "device-1|" + SDKID::Current().ParloId);
}

TEST_F(AttributionTest, OnlyAClearAnswerChangesWhetherTheInstallIsOrganic) {
  Start(4096);
  // The steps share one saved answer, so the one that changes it must come last. Non-organic needs
  // a media source beside it; either alone, or text that is not JSON, leaves the answer as it was.
  const std::pair<std::string, bool> steps[] = {
      {R"({"af_status":"ORGANIC"})", true},
      {R"({"af_status":"Non-organic"})", true},
      {R"({"media_source":"a"})", true},
      {"garbage", true},
      {R"({"af_status":"Non-organic","media_source":"a"})", false},
  };
  for (const auto& [data, organic] : steps) {
    AFManager::Instance().OnConversionDataSuccess(data);
    EXPECT_EQ(SDKLocalData::IsNatureUser(), organic) << data;
  }
}

}  // namespace
}  // namespace tg
