/*
 * Shows the state of each service as a coloured row and offers buttons that try vibration, ads and
 * the network query. Rows turn ready in three ways: by an event through OnInitSuccess, by polling
 * the crash reporter in OnFrame, or from the start, as analytics and publisher do. OnFrame then
 * repaints every row from its flag. No code here sets a flag back, so a row that has turned green
 * stays green.
 */
#include "services/debug/sdk_debug_manager.h"

#include "core/events/event_center.h"
#include "engine/run/log.h"
#include "engine/run/run_local.h"
#include "services/ads/ads_controller.h"
#include "services/native/device_utils.h"
#include "services/native/native_controller.h"
#include "services/sdk/reporting_sdks.h"

namespace tg {
namespace {

constexpr Color kReadyColor{0.12f, 0.65f, 0.05f, 1}, kFailedColor{0.65f, 0.05f, 0.07f, 1};

// Written once, when the component is created, so that a log from a test device begins with what
// it ran on.
void LogDeviceFacts() {
  Log::Info("设备ID：{}", DeviceUtils::GetDeviceId());
  Log::Info("设备制造商：{}", DeviceUtils::GetDeviceManu());
  Log::Info("设备品牌：{}", DeviceUtils::GetDeviceBrand());
  Log::Info("设备处理器：{}", DeviceUtils::GetDeviceBoard());
  Log::Info("设备型号：{}", DeviceUtils::GetDeviceModel());
  Log::Info("国家：{}", DeviceUtils::GetCountry());
  // ParamText turns the flag into text for the log.
  Log::Info("是否是平板：{}", ParamText(DeviceUtils::GetIsTablet()));
  Log::Info("当前网络类型：{}", DeviceUtils::GetNetwork());
  Log::Info("服务提供商：{}", DeviceUtils::GetProvider());
  Log::Info("设备内存：{}", DeviceUtils::GetDeviceMemory());
  Log::Info("项目发行渠道：{}", DeviceUtils::GetProjectChannelSource());
  Log::Info("系统语言：{}", DeviceUtils::GetSystemLanguage());
}

}  // namespace

// The strings are the names by which the window, texts and buttons are attached, so renaming a
// member must not change them. OnFrame writes to all eight texts without a check, so each needs
// its binding.
void SDKDebugManager::Bind(Binder& bind) {
  bind.Field("window", window);
  bind.Field("crashText", crash.text);
  bind.Field("attributionText", attribution.text);
  bind.Field("analyticsText", analytics.text);
  bind.Field("publisherText", publisher.text);
  bind.Field("mediationText", mediation.text);
  bind.Field("rewardedText", rewarded.text);
  bind.Field("interstitialText", interstitial.text);
  bind.Field("bannerText", banner.text);
  bind.Handler("Toggle", &SDKDebugManager::Toggle);
  bind.Handler("OnClickPlayShortVibrateButton", &SDKDebugManager::OnClickPlayShortVibrateButton);
  bind.Handler("OnClickPlayMidVibrateButton", &SDKDebugManager::OnClickPlayMidVibrateButton);
  bind.Handler("OnClickPlayLongVibrateButton", &SDKDebugManager::OnClickPlayLongVibrateButton);
  bind.Handler("OnClickPlayInsertAdButton", &SDKDebugManager::OnClickPlayInsertAdButton);
  bind.Handler("OnClickPlayRewardAdButton", &SDKDebugManager::OnClickPlayRewardAdButton);
  bind.Handler("OnClickGetNetworkButton", &SDKDebugManager::OnClickGetNetworkButton);
}

// Not in the first frame: by then the first answers have been delivered.
void SDKDebugManager::OnCreate() {
  EventCenter::AddListener(SDKInitType::InitSuccess, *this, &SDKDebugManager::OnInitSuccess);
  LogDeviceFacts();
}

// Attribution has a type of its own; any other type comes from the ads and marks mediation ready.
// RewardInitSuccess therefore turns two rows green, mediation and rewarded.
void SDKDebugManager::OnInitSuccess(SDKInitSuccessType type) {
  using enum SDKInitSuccessType;
  (type == AfInitSuccess ? attribution : mediation).ready = true;
  if (type == RewardInitSuccess) rewarded.ready = true;
  if (type == InsertInitSuccess) interstitial.ready = true;
  if (type == BannerInitSuccess) banner.ready = true;
}

void SDKDebugManager::OnFrame() {
  // The crash reporter is asked each frame until it first says yes; after that the flag holds and
  // the question is skipped.
  crash.ready = crash.ready || RunLocal<CrashReporterSdk>().IsInitialized();
  for (const Row* row : {&crash, &attribution, &analytics, &publisher, &mediation, &rewarded, &interstitial, &banner}) {
    // The red "失败" also covers a service that has not answered yet, so it does not prove a
    // failure.
    row->text->SetText(row->ready ? "成功" : "失败");
    row->text->color = row->ready ? kReadyColor : kFailedColor;
  }
}

// Opens or closes the window alone. OnFrame does not look at this, and the flags are kept while it
// is closed.
void SDKDebugManager::Toggle() { window->SetActive(!window->ActiveSelf()); }

void SDKDebugManager::OnClickPlayShortVibrateButton() { NativeController::PlayVibrate(VibrateType::Short); }
void SDKDebugManager::OnClickPlayMidVibrateButton() { NativeController::PlayVibrate(VibrateType::Medium); }
void SDKDebugManager::OnClickPlayLongVibrateButton() { NativeController::PlayVibrate(VibrateType::Long); }
void SDKDebugManager::OnClickPlayInsertAdButton() { AdsController::PlayInsertAd(""); }
void SDKDebugManager::OnClickPlayRewardAdButton() {
  // The reward callback does nothing, so a test video gives the player nothing from here.
  AdsController::PlayRewardAd(
      *this, [] {}, "");
}
// The answer goes to the log and not to the overlay.
void SDKDebugManager::OnClickGetNetworkButton() { Log::Info("{}", NativeController::GetNetwork()); }

}  // namespace tg
