/*
 * Gives moments of the game their event names and parameters and passes them to ParloController.
 * The small helpers at the top fix the key of a common value once, so that level, wave and merge
 * level go under the same keys wherever they are used. The upload methods build their parameters
 * and call Event, while the property setters go around it and write user information. Nothing is
 * kept here between calls, except that UploadLevelStartEvent saves in LocalData that a level was
 * opened.
 */
#include "services/analytics/analytics_controller.h"

#include <cmath>

#include "data/game_facts.h"
#include "data/local_data.h"
#include "engine/run/log.h"
#include "engine/run/run_local.h"
#include "services/analytics/parlo_controller.h"
#include "services/sdk_local_data.h"

namespace tg {
namespace {

using Param = Params::value_type;

// Indexed by the number of RewardAdEventType, so the names must stay in the enum's order, and a
// new step needs its name here.
constexpr std::string_view kRewardAdEvents[] = {"video_show", "video_click",   "video_noAds",
                                                "video_play", "video_success", "video_fail"};
// The same holds for InsertAdEventType.
constexpr std::string_view kInsertAdEvents[] = {"insert_all", "insert_select", "insert_nonet", "insert_show"};

// Copies the text, so a caller may pass a view of something short-lived.
Param Text(const char* key, std::string_view value) { return {key, std::string(value)}; }
// The default is worked out at each call, not once: Level() reports the level at the moment of the
// event. Reports about a particular level pass it in.
Param Level(int level = RunLocal<GameFacts>().CurrentLevel()) { return {"mode_level", level}; }
Param Wave(int wave) { return {"mode_level_star", wave}; }
Param Power(int mergeLevel = LocalData::MergeLevel()) { return {"comat_effectiveness", mergeLevel}; }
Param Duration(int seconds) { return {"_duration", seconds}; }
Param Activity(std::string_view name) { return Text("activity_name", name); }

// What a lost and a won level both report after their own first parameters.
Params WithEffort(Params params, const LevelReport& report) {
  params.push_back(Power(report.mergeLevel));
  for (std::size_t i = 0; i < report.propUses.size(); ++i) {
    // Keys count from 1: uses of 2, 0 and 1 become model_level_param1 = 2, model_level_param2 = 0
    // and model_level_param3 = 1.
    params.emplace_back(fmt::format("model_level_param{}", i + 1), report.propUses[i]);
  }
  params.emplace_back("collision_cnt", report.speedUpTime);
  return params;
}

// Shared by both passes, which differ only in the activity name. The id goes out as the step, and
// the premium flag as text.
Params PassReward(std::string_view pass, int id, bool premium) {
  return {Activity(pass),
          {"activity_step_old", id},
          Text("activity_param1", premium ? "豪华奖励" : "普通奖励"),
          Level(),
          Power()};
}

}  // namespace

void AnalyticsController::Event(std::string_view name, Params params) {
  ParloController::OnNewEvent(name, std::move(params));
}

void AnalyticsController::Event(std::string_view name, std::string_view key, std::string_view value) {
  ParloController::OnNewEvent(name, key, value);
}

void AnalyticsController::EventFromList(std::string_view name, const std::vector<ParamValue>& keysAndValues) {
  // An odd count leaves a key without a value, so nothing is sent. An empty list passes and sends
  // the bare event.
  if (keysAndValues.size() % 2 != 0) {
    return Log::Error("[BuriedPoint] Event( string eventID, params object[] args ) Error: args length % 2 != 0");
  }
  Params params;
  for (std::size_t i = 0; i < keysAndValues.size(); i += 2) {
    // The list "day", 3, "free", true becomes day = 3 and free = true: keys are turned into text,
    // values keep their type.
    params.emplace_back(ParamText(keysAndValues[i]), keysAndValues[i + 1]);
  }
  Event(name, std::move(params));
}

void AnalyticsController::UploadRewardAdEvent(RewardAdEventType type, std::string_view source) {
  Event(kRewardAdEvents[static_cast<int>(type)], {Text("video_name", source), Level()});
}

void AnalyticsController::UploadInsertAdEvent(InsertAdEventType type, std::string_view source) {
  Event(kInsertAdEvents[static_cast<int>(type)], {Text("video_name", source), Level()});
}

void AnalyticsController::UploadLoadingStartEvent(int launchCount, bool lifeFirst, bool dayFirst) {
  Event("app_open", {{"count", launchCount}, {"life_first", lifeFirst}, {"day_first", dayFirst}});
}

void AnalyticsController::UploadLoadingOverEvent(float seconds) {
  // Rounded to whole seconds, with halves going to the even side in the default rounding mode: 2.5
  // gives 2 and 3.5 gives 4.
  Event("app_home", {Duration(static_cast<int>(std::nearbyint(seconds)))});
}

void AnalyticsController::UploadOnLineConfig(bool success) {
  Event("get_config", "error_msg", success ? "成功" : "失败");
}

void AnalyticsController::UploadLevelStartEvent(int level, int mergeLevel, int homeSeconds) {
  // Read before it is set, so only the first start of a level is reported as 首次. The call changes
  // saved data: repeated for the same start, it would report 其他.
  const bool first = !LocalData::GetLevelOpened(level);
  if (first) LocalData::SetLevelOpened(level);
  Event("game_start",
        {Level(level), Text("activity_param1", first ? "首次" : "其他"), Power(mergeLevel), Duration(homeSeconds)});
}

void AnalyticsController::UploadLevelProgressEvent(int level, int wave, int waveSeconds) {
  Event("game_progress", {Level(level), Wave(wave), Duration(waveSeconds)});
}

void AnalyticsController::UploadLevelClickExitEvent(int level, int wave, int mergeLevel) {
  // Carries the same parameters as game_quit below, so clicks on exit can be set against the exits
  // that were confirmed.
  Event("game_pause", {Level(level), Wave(wave), Power(mergeLevel)});
}

void AnalyticsController::UploadLevelConfirmExitEvent(int level, int wave, int mergeLevel) {
  Event("game_quit", {Level(level), Wave(wave), Power(mergeLevel)});
}

void AnalyticsController::UploadLevelReviveEvent(int level, int wave) {
  Event("game_revive", {Level(level), Wave(wave)});
}

void AnalyticsController::UploadLevelFailEvent(const LevelReport& report, int wave) {
  Params params = WithEffort({Level(report.level), Duration(report.duration), Wave(wave)}, report);
  params.emplace_back("mode_maxnum", report.reviveCount);
  Event("game_fail", std::move(params));
}

void AnalyticsController::UploadLevelCompletedEvent(const LevelReport& report, std::string_view passText) {
  // Two times travel here: the level's own duration, and the total time online as SDKLocalData has
  // it at this moment.
  Params params = WithEffort(
      {Level(report.level), Duration(report.duration), {"_active_duration", SDKLocalData::TotalOnLineTime()}}, report);
  params.push_back(Text("activity_param1", passText));
  params.emplace_back("mode_maxnum", report.reviveCount);
  Event("game_complete", std::move(params));
}

void AnalyticsController::UploadWinPanelSelectRewardEvent(int level, std::string_view rewardName) {
  Event("activity_reward", {Activity("结算"), Level(level), Text("activity_param3", rewardName)});
}

void AnalyticsController::UploadErrorMessage(int level, int mergeLevel) {
  // No error text travels with this; the activity name is fixed, and level and merge level are all
  // that tells one case from another.
  Event("activity_fail", {Activity("错误1"), Level(level), Power(mergeLevel)});
}

void AnalyticsController::UploadGuide(std::string_view guideName) {
  Event("activity_complete", {Activity("guide"), Text("activity_param1", guideName)});
}

void AnalyticsController::UploadMergeGuide(bool tapped) {
  // One ui_name serves both, so showing the guide and tapping it differ only in the event name.
  Event(tapped ? "element_use" : "element_show", "ui_name", "引导购买棋子");
}

void AnalyticsController::UploadClickHomeButtonEvent(std::string_view buttonName) {
  Event("element_use", "ui_name", buttonName);
}

void AnalyticsController::UploadAutoShowWindowEvent(std::string_view windowName) {
  Event("element_show", {Text("ui_name", windowName), Level()});
}

void AnalyticsController::UploadOpenOffLineRewardPanelEvent() { Event("ui_open", "ui_name", "离线收益"); }

void AnalyticsController::UploadOpenPraisePanelEvent() { Event("activity_start", {Activity("好评")}); }

void AnalyticsController::UploadClosePraisePanelEvent(int stars) {
  // The stars go out as text, 5 as "5", under the same activity name that the opening event used.
  Event("activity_complete", {Activity("好评"), Text("activity_param1", std::to_string(stars))});
}

void AnalyticsController::UploadOpenShopEvent(std::string_view page) {
  Event("ui_open", {Text("ui_name", "商店"), Text("activity_mode", page)});
}

void AnalyticsController::UploadBuyRoleEvent(std::string_view source, int unitLevel, int buyType, int buyCount) {
  // item_get covers units and props alike, told apart by item_name. Level() is the current game
  // level, develop_lv that of the unit.
  Event("item_get", {Text("item_name", "角色"),
                     Text("activity_mode", source),
                     Level(),
                     {"develop_lv", unitLevel},
                     {"item_type5", buyType},
                     {"item_number", buyCount}});
}

void AnalyticsController::UploadBuyPropEvent(std::string_view source, int propType) {
  Event("item_get", {Text("item_name", "道具"), Text("activity_mode", source), Level(), {"item_id", propType}});
}

void AnalyticsController::UploadMergeRoleEvent(int unitLevel) {
  Event("develop_unlock", {Text("develop_name", "合成角色"), {"develop_lv", unitLevel}, Level()});
}

void AnalyticsController::UploadDeleteRoleEvent(int unitLevel) {
  Event("develop_use", {Text("develop_name", "删除角色"), {"develop_lv", unitLevel}, Level()});
}

void AnalyticsController::OpenHeroInfoPanelEvent() { Event("ui_open", "ui_name", "棋子战力界面"); }

void AnalyticsController::TalentLevelUpEvent(std::string_view talentName, int talentLevel) {
  Event("develop_levelup", {Text("develop_name", talentName), {"develop_lv", talentLevel}, Level(), Power()});
}

void AnalyticsController::OpenSignEvent() { Event("activity_start", {Activity("签到")}); }

void AnalyticsController::GetSignRewardEvent(int day) {
  Event("activity_reward", {Activity("签到"), {"activity_step_old", day}, Level(), Power()});
}

void AnalyticsController::OpenTaskEvent() { Event("activity_start", {Activity("任务")}); }

void AnalyticsController::UploadReceivedTaskRewardEvent(int taskId, int level, int mergeLevel, int multiple) {
  // Level and merge level come from the caller instead of being read here. The task's id is sent
  // as text, the multiple as a number.
  Event("activity_complete", {Activity("任务"),
                              Text("activity_param1", std::to_string(taskId)),
                              Level(level),
                              {"activity_step_old", multiple},
                              Power(mergeLevel)});
}

void AnalyticsController::TurntableClickEvent(bool free) {
  Event("activity_start", {Activity("抽奖"), Text("activity_mode1", free ? "免费" : "激励")});
}

void AnalyticsController::TurntableGetRewardEvent(std::string_view description) {
  Event("activity_reward", {Activity("抽奖"), Text("activity_mode3", description)});
}

// The name must match the one in GetGrowPassesRewardEvent, or openings and rewards would fall
// under different activities.
void AnalyticsController::OpenGrowPassesEvent() { Event("activity_start", {Activity("成长基金")}); }

void AnalyticsController::OpenSeasonPassesEvent() { Event("activity_start", {Activity("对决宝典")}); }

void AnalyticsController::GetGrowPassesRewardEvent(int id, bool premium) {
  Event("activity_reward", PassReward("成长基金", id, premium));
}

void AnalyticsController::GetSeasonPassesRewardEvent(int id, bool premium) {
  Event("activity_reward", PassReward("对决宝典", id, premium));
}

void AnalyticsController::SetCurrentLevelProperty(int level) {
  // Goes to FlushCurrentUserInfo as a property of the user and does not pass through Event.
  ParloController::FlushCurrentUserInfo("_current_level", level);
}

void AnalyticsController::SetABTest1GroupProperty(std::string_view group) {
  ParloController::FlushCurrentUserInfo("_chnl_ab", std::string(group));
}

void AnalyticsController::SetFirstInstallVersionProperty(std::string_view version) {
  ParloController::FlushCurrentUserInfo("_inst_ver", std::string(version));
}

void AnalyticsController::SetCurrentInstallVersionProperty(std::string_view version) {
  ParloController::FlushCurrentUserInfo("_app_version", std::string(version));
}

void AnalyticsController::SetDeviceMemorySizeProperty(int gigabytes) {
  ParloController::FlushCurrentUserInfo("_memory_size", gigabytes);
}

// The flag goes out as the number 1 or 0, not as true or false.
void AnalyticsController::SetDeviceIsPadProperty(bool tablet) {
  // The dashboards read the tablet flag under this key.
  ParloController::FlushCurrentUserInfo("is_system_rooted", int{tablet});
}

void AnalyticsController::SetTotalGameTimeProperty(int seconds) {
  // The same key as in game_complete, here as a user property.
  ParloController::FlushCurrentUserInfo("_active_duration", seconds);
}

}  // namespace tg
