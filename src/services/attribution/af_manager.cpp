/*
 * Starts the attribution SDK and feeds it milestones. OnCreate registers for ad counts, starts the
 * SDK, reads the device's memory and then checks play time every second. Both milestone checks
 * depend on that memory through IsLowDevice. The SDK answers through the conversion callbacks,
 * which record whether the player came organically.
 */
#include "services/attribution/af_manager.h"

#include <strings.h>

#include "core/events/event_center.h"
#include "core/timer/timer.h"
#include "data/config/game_config.h"
#include "services/ads/ads_events.h"
#include "services/analytics/analytics_controller.h"
#include "services/native/device_utils.h"
#include "services/native/native_controller.h"
#include "services/sdk_local_data.h"
#include "services/startup/service_settings.h"

namespace tg {
namespace {

// Play time is reported every 300 seconds up to and including 3600. The ad limit is exclusive, so
// 45 is the last count sent.
constexpr int kPlayTimeStep = 300, kLastPlayTime = 3600;
constexpr int kAdCountStep = 5, kAdCountLimit = 50;

AttributionSdk& Sdk() { return RunLocal<AttributionSdk>(); }

}  // namespace

void AFManager::OnCreate() {
  EventCenter::AddListener(AdsEvent::广告次数变化, *this, &AFManager::CheckAdCount);
  Init(SDKID::Current().AfDevKey, SDKID::Current().AfAppId);
  // Leaving here skips ReportDevice, so the memory stays 0, the device counts as low and the ad
  // listener sends nothing.
  if (devKey.empty()) return Log::Error("请在菜单栏【SDK】中检查AfDevKey");

  ReportDevice();
  // A player already past the last milestone needs no timer.
  if (SDKLocalData::TotalOnLineTime() < kLastPlayTime) Timer::SetInterval(*this, 1, &AFManager::CheckPlayTime);
}

void AFManager::Init(std::string key, std::string app) {
  devKey = std::move(key);
  appID = std::move(app);
  // The key is stored even when empty, because OnCreate looks at it afterwards.
  if (devKey.empty()) return;

  // Debug mode and host are set before the SDK's Init, and the user id before Start, so that it
  // starts fully configured.
  Sdk().SetDebug(GameConfig::Instance().runMode == RunMode::Debug);
  Sdk().SetHost(ServiceSettings::Current().attributionHost);
  Sdk().Init(devKey, appID, *this, getConversionData ? this : nullptr);
  Sdk().SetCustomerUserId(NativeController::GetDeviceId() + "|" + SDKID::Current().ParloId);
  Sdk().Start();
}

void AFManager::ReportDevice() {
  deviceMemory = DeviceUtils::GetDeviceMemory();
  Log::Info("[AF]设备内存{}G", deviceMemory);
  AnalyticsController::SetDeviceMemorySizeProperty(deviceMemory);

  const bool tablet = NativeController::GetIsTablet();
  Log::Info("[AF]设备{}", tablet ? "是平板" : "是手机");
  AnalyticsController::SetDeviceIsPadProperty(tablet);
}

// It runs right after each tick of the publisher bridge, so it sees every total once.
void AFManager::CheckPlayTime() {
  if (IsLowDevice()) return;
  const int seconds = SDKLocalData::TotalOnLineTime();
  if (seconds > kLastPlayTime) return Timer::ClearTimer(*this, &AFManager::CheckPlayTime);
  // Zero is also a multiple of the step and has to be ruled out. 300 sends online_time_Lv.5 and
  // 3600 sends online_time_Lv.60.
  if (seconds <= 0 || seconds % kPlayTimeStep != 0) return;
  Log::Info("[AF]上报用户时长:{}", seconds / 60);
  Sdk().SendEvent(fmt::format("online_time_Lv.{}", seconds / 60), {});
}

void AFManager::CheckAdCount() {
  if (IsLowDevice()) return;
  // Widened before adding, as the sum of two large ints could overflow.
  const auto count = std::int64_t{SDKLocalData::IntsertAdShowedCount()} + SDKLocalData::RewardAdShowedCount();
  if (count >= kAdCountLimit || count % kAdCountStep != 0) return;
  Log::Info("[AF]上报总广告次数：{}", count);
  Sdk().SendEvent(fmt::format("video_count_{}", count), {});
}

void AFManager::OnConversionDataSuccess(const std::string& data) {
  // Announced before the data is read, so an answer without a status still counts as a successful
  // start.
  EventCenter::Broadcast(SDKInitType::InitSuccess, SDKInitSuccessType::AfInitSuccess);
  Sdk().WriteLog("conversion data", data);
  const Params conversion = ParseParams(data);
  const ParamValue* status = FindParam(conversion, "af_status");
  if (!status) return;
  const bool organic = strcasecmp(ParamText(*status).c_str(), "organic") == 0;
  // "Organic" in any letter case saves true. Another status saves false if a media source is
  // named; without one, the earlier answer stays.
  if (organic || FindParam(conversion, "media_source")) SDKLocalData::SetIsNatureUser(organic);
}

// A failure is just logged, which leaves the saved answer about the player's origin untouched.
void AFManager::OnConversionDataFail(const std::string& error) { Sdk().WriteLog("conversion failed", error); }

void AFManager::OnAppOpenAttribution(const std::string& data) { Sdk().WriteLog("app open", data); }

void AFManager::OnAppOpenAttributionFailure(const std::string& error) { Sdk().WriteLog("app open failed", error); }

}  // namespace tg
