#pragma once

#include <array>
#include <concepts>
#include <string_view>

#include "services/params.h"

namespace tg {

enum class RewardAdEventType {
  展示按钮,  // A video button is shown.
  点击按钮,  // It was tapped.
  无广告,    // No video is ready.
  播放广告,  // The video plays.
  成功领奖,  // It earned its reward.
  关闭广告   // It closed, with or without one.
};

enum class InsertAdEventType {
  检查插屏是否可播,  // An interstitial is considered.
  需要播放插屏,      // The rules allow it.
  无广告,            // None is ready.
  播放广告           // It plays.
};

// How a level went, for the reports of its end. Times are whole seconds.
struct LevelReport {
  int level = 0, mergeLevel = 0, reviveCount = 0;
  std::array<int, 4> propUses{};
  int duration = 0, speedUpTime = 0;
};

// Every moment that the game reports, with the names and keys that the publisher's dashboards expect, odd spellings
// included. Where no level is passed, it is the director's. Whatever is sent before the services start is dropped.
class AnalyticsController {
 public:
  static void Event(std::string_view name, Params params = {});
  static void Event(std::string_view name, std::string_view key, std::string_view value);
  // Keys and values in turn. A list of odd length is logged as an error and dropped.
  // It is a template only so that braces always mean Params.
  template <std::same_as<std::vector<ParamValue>> List>
  static void Event(std::string_view name, const List& keysAndValues) {
    EventFromList(name, keysAndValues);
  }

  // Ads. A screen sends 展示按钮 when it shows a video button; AdsController sends the rest.
  static void UploadRewardAdEvent(RewardAdEventType type, std::string_view source);
  static void UploadInsertAdEvent(InsertAdEventType type, std::string_view source);

  // Start-up.
  static void UploadLoadingStartEvent(int launchCount, bool lifeFirst, bool dayFirst);
  static void UploadLoadingOverEvent(float seconds);
  static void UploadOnLineConfig(bool success);

  // Levels. The first also records the level as opened in the player store.
  static void UploadLevelStartEvent(int level, int mergeLevel, int homeSeconds);
  static void UploadLevelProgressEvent(int level, int wave, int waveSeconds);
  static void UploadLevelClickExitEvent(int level, int wave, int mergeLevel);
  static void UploadLevelConfirmExitEvent(int level, int wave, int mergeLevel);
  static void UploadLevelReviveEvent(int level, int wave);
  static void UploadLevelFailEvent(const LevelReport& report, int wave);
  static void UploadLevelCompletedEvent(const LevelReport& report, std::string_view passText);
  static void UploadWinPanelSelectRewardEvent(int level, std::string_view rewardName);
  static void UploadErrorMessage(int level, int mergeLevel);  // The hero could not be set up.

  // The home page and the tutorial.
  static void UploadGuide(std::string_view guideName);
  static void UploadMergeGuide(bool tapped);  // The buy guide was shown, or tapped.
  static void UploadClickHomeButtonEvent(std::string_view buttonName);
  static void UploadAutoShowWindowEvent(std::string_view windowName);
  static void UploadOpenOffLineRewardPanelEvent();
  static void UploadOpenPraisePanelEvent();
  static void UploadClosePraisePanelEvent(int stars);

  // Units, props and talents. `buyType` and `propType` are the values of a BuyType and a PropType.
  static void UploadOpenShopEvent(std::string_view page);
  static void UploadBuyRoleEvent(std::string_view source, int unitLevel, int buyType, int buyCount);
  static void UploadBuyPropEvent(std::string_view source, int propType);
  static void UploadMergeRoleEvent(int unitLevel);
  static void UploadDeleteRoleEvent(int unitLevel);
  static void OpenHeroInfoPanelEvent();
  static void TalentLevelUpEvent(std::string_view talentName, int talentLevel);

  // Sign-in, tasks, the wheel and the passes.
  static void OpenSignEvent();
  static void GetSignRewardEvent(int day);
  static void OpenTaskEvent();
  static void UploadReceivedTaskRewardEvent(int taskId, int level, int mergeLevel, int multiple);
  static void TurntableClickEvent(bool free);
  static void TurntableGetRewardEvent(std::string_view description);
  static void OpenGrowPassesEvent();
  static void OpenSeasonPassesEvent();
  static void GetGrowPassesRewardEvent(int id, bool premium);
  static void GetSeasonPassesRewardEvent(int id, bool premium);

  // User properties.
  static void SetCurrentLevelProperty(int level);
  static void SetABTest1GroupProperty(std::string_view group);
  static void SetFirstInstallVersionProperty(std::string_view version);
  static void SetCurrentInstallVersionProperty(std::string_view version);
  static void SetDeviceMemorySizeProperty(int gigabytes);
  static void SetDeviceIsPadProperty(bool tablet);
  static void SetTotalGameTimeProperty(int seconds);

 private:
  static void EventFromList(std::string_view name, const std::vector<ParamValue>& keysAndValues);
};

}  // namespace tg
