/*
 * Brings up the outside services in a fixed sequence when the manager is created and logs a line
 * after each step, so the log shows how far a start got. The online configuration follows, and
 * then focus changes are routed to the publisher.
 */
#include "services/startup/sdk_manager.h"

#include "data/config/game_config.h"
#include "engine/assets/builtin.h"
#include "engine/run/run.h"
#include "engine/scene/template.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/parlo_controller.h"
#include "services/attribution/af_manager.h"
#include "services/http/online_config.h"
#include "services/sdk/reporting_sdks.h"
#include "services/startup/service_settings.h"

namespace tg {

void SDKManager::OnCreate() {
  InitSDK();
  // Must follow InitSDK: before it the run has no ProjectId, and the warning would appear even
  // when the settings give one.
  ServiceSettings::Current().WarnOfServersWithoutProjectId();
  InitOnLineConfig();
  Run::Current().FocusChanged().Connect(*this, &ParloController::OnFocus);

  // Only a debug run that is not a clip package goes on to create the debug manager.
  const GameConfig& config = GameConfig::Instance();
  if (config.runMode != RunMode::Debug || config.isClipPackage) return;
  RequireBuiltin<Template>(Template::PathOf("Builtin/SDKDebugManager"))->Instantiate(&Self());
}

void SDKManager::InitSDK() {
  SDKID::InitIDs();
  Log::Info("InitIDs");

  RunLocal<CrashReporterSdk>().SetDebugMode(false);
  RunLocal<CrashReporterSdk>().EnableExceptionHandler();
  Log::Info("InitCrashReporter");

  ParloController::Init();
  Log::Info("InitParlo");

  Object::Create("AFManager").Add<AFManager>();
  Log::Info("InitAttribution");

  AdsController::Init();
  Log::Info("InitAds");

  RunLocal<MobileAnalyticsSdk>().SetCollectionEnabled(true);
  Log::Info("InitMobileAnalytics");
}

void SDKManager::InitOnLineConfig() {
  Object::Create("OnLineConfig").Add<OnLineConfig>();
  Log::Info("InitOnLineConfig");
}

// The message is ignored. InitSDK calls the same Init, so it can run more than once.
void InitAds::InitAdsMethod(const std::string&) {
  Log::Info("umpSDK:InitAdsMethod");
  AdsController::Init();
}

}  // namespace tg
