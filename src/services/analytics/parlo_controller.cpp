/*
 * Keeps the publisher's analytics supplied with events, launch counts and play time. Init creates
 * the platform, fixes the player's three ages for the run and starts a one-second timer, then
 * reports the launch. Every event passes through OnNewEvent, which adds those ages and hands JSON
 * to the platform. The timer and OnFocus share the seconds counter in SDKLocalData: whichever
 * reports first empties it.
 */
#include "services/analytics/parlo_controller.h"

#include <cmath>

#include "core/timer/timer.h"
#include "core/values/saturate.h"
#include "data/config/current_bundle_version.h"
#include "data/game_facts.h"
#include "engine/run/run_local.h"
#include "engine/run/time.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/parlo_platform.h"
#include "services/analytics/user_lifecycle.h"
#include "services/sdk_local_data.h"

namespace tg {
namespace {

constexpr int kRunReportSeconds = 20;

struct ParloState {
  std::unique_ptr<ParloPlatformBase> platform;
  UserLifecycle lifecycle;
  double focusTime = 0;  // When the focus was last lost, in whole milliseconds of real time.
};

ParloState& State() { return RunLocal<ParloState>(); }

int Next(int count) { return SaturatingAdd(count, 1); }

// Sends the seconds since the last report and starts again from zero. The total is sent too, but
// keeps growing.
void ReportRunTime() {
  AnalyticsController::SetTotalGameTimeProperty(SDKLocalData::TotalOnLineTime());
  AnalyticsController::Event("app_run", {{"_duration", SDKLocalData::OnLineTime()}});
  SDKLocalData::SetOnLineTime(0);
}

void CountSecond() {
  SDKLocalData::SetOnLineTime(Next(SDKLocalData::OnLineTime()));
  SDKLocalData::SetTotalOnLineTime(Next(SDKLocalData::TotalOnLineTime()));
  // An exact match is enough because the count rises by one and each report resets it. If the
  // focus is lost after 7 seconds, 7 are sent there and the next 20 are counted afresh.
  if (SDKLocalData::OnLineTime() == kRunReportSeconds) ReportRunTime();
}

void CountLaunch() {
  const std::string& version = CurrentBundleVersion::version();
  // Read before the flag is cleared, as the loading event below still needs the old answer.
  const bool isNewUser = SDKLocalData::IsNewUser();
  if (isNewUser) {
    SDKLocalData::SetIsNewUser(false);
    SDKLocalData::SetCurrentVersionLaunchCount(1);
    SDKLocalData::SetFirstInstallVersion(version);
    AnalyticsController::SetFirstInstallVersionProperty(version);
  } else {
    // The first launch stored 1, so the second reports 2. The count saturates instead of
    // overflowing.
    SDKLocalData::SetCurrentVersionLaunchCount(Next(SDKLocalData::CurrentVersionLaunchCount()));
  }
  AnalyticsController::SetCurrentInstallVersionProperty(version);
  AnalyticsController::UploadLoadingStartEvent(SDKLocalData::CurrentVersionLaunchCount(), isNewUser,
                                               SDKLocalData::IsTodayFirstLaunch());
}

}  // namespace

void ParloController::Init() {
  // The platform and the ages must be in place before CountLaunch, or its events would be dropped
  // or carry the default ages.
  State().platform = std::make_unique<ParloAndroidPlatform>();
  State().lifecycle = AdvanceUserLifecycle();
  // Seconds left over from an earlier run are discarded, so the first report covers this run
  // alone.
  SDKLocalData::SetOnLineTime(0);
  Timer::SetInterval(WholeRun(), 1, &CountSecond);
  CountLaunch();
}

void ParloController::OnNewEvent(std::string_view name, Params params) {
  const ParloState& state = State();
  // The platform doubles as the sign that Init has run.
  if (!state.platform) return;
  // `params` is the method's own copy, so the ages can be added behind the caller's values.
  params.emplace_back("_day", state.lifecycle.fixedDay);
  params.emplace_back("user_day", state.lifecycle.activeDay);
  params.emplace_back("user_24h", state.lifecycle.hourDay);
  state.platform->OnNewEvent(std::string(name), ToJson(params));
}

void ParloController::OnNewEvent(std::string_view name, std::string_view key, std::string_view value) {
  OnNewEvent(name, {{std::string(key), std::string(value)}});
}

void ParloController::FlushCurrentUserInfo(const std::string& key, ParamValue value) {
  if (State().platform) State().platform->FlushCurrentUserInfo(ToJson({{key, std::move(value)}}));
}

void ParloController::SetProperty(const std::string& key, const std::string& value) {
  if (State().platform) State().platform->SetUserProperty(key, value);
}

std::string ParloController::GetDeviceId() { return State().platform ? State().platform->GetDeviceId() : ""; }

void ParloController::OnFocus(bool focus) {
  // Whole milliseconds, rounded up: a loss at 12.3401 seconds is kept as 12341, and a return at 15
  // seconds gives 2659 away.
  const double now = std::ceil(Time::RealNow() * 1000);
  if (focus) {
    const int away = SaturateReal(now - State().focusTime);
    return AnalyticsController::Event("app_foreground", {{"background_duration", away}});
  }
  // Sent before the background event, so the play time up to this moment is not held back until
  // the return.
  ReportRunTime();
  State().focusTime = now;
  const GameFacts& game = RunLocal<GameFacts>();
  AnalyticsController::Event("app_background",
                             {{"mode_name", AdsController::GetIsPlayingRewardAdOrInsertAd() ? "ad" : "back"},
                              {"mode_level", game.CurrentLevel()},
                              {"mode_level_progress", game.CurrentState()}});
}

}  // namespace tg
