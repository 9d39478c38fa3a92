#include "app/app.h"

#include <filesystem>

#include "app/app_facts.h"
#include "app/components.h"
#include "core/panels/ui_manager.h"
#include "core/resources/required.h"
#include "data/config/run_options.h"
#include "data/game_constant.h"
#include "engine/bridge/device_info.h"
#include "engine/prefs/prefs.h"
#include "engine/run/log.h"
#include "platform/stand_ins/stand_ins.h"
#include "platform/system.h"
#include "services/native/device_utils.h"

namespace tg {
namespace {

// This runs while the initializer list is evaluated, so a missing folder throws before there is a
// run to tear down.
RunSetup WithContent(RunSetup setup) {
  if (setup.contentDir.empty()) setup.contentDir = ContentDir();
  if (!std::filesystem::is_directory(setup.contentDir)) {
    throw ContentError("the game's content is missing: there is no folder " + setup.contentDir);
  }
  return setup;
}

}  // namespace

App::App(RunSetup setup, Settings settings) : settings(std::move(settings)), run(WithContent(std::move(setup))) {
  // Until the scene's configuration sets its own filter, warnings pass too: they tell of saved values that were mended.
  Log::SetMinimumLevel(this->settings.debug ? LogLevel::Info : LogLevel::Warning);
  // The season starts at midnight of a calendar day with no time zone attached, because local_days
  // holds a plain local date.
  RunLocal<RunOptions>() = {.runMode = this->settings.debug ? RunMode::Debug : RunMode::Release,
                            .haveAd = this->settings.haveAd,
                            .seasonStart = std::chrono::local_days(this->settings.seasonStart)};
  Provide<GameFacts>(std::make_shared<AppFacts>());
  ServiceSettings::Current() = this->settings.services;
  DeviceInfo::Current().online = this->settings.online;
  ProvideStandIns();
  RunLocal<DeviceShape>().isTablet = DeviceUtils::GetIsTablet();
  RegisterComponents();
}

void App::PrintLog() {
  Log::Written().Connect(WholeRun(), [](LogLevel level, const std::string& message) {
    const char* label = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    fmt::print(stderr, "{}{}\n", label, WithoutColorTags(message));
  });
}

void App::Start() {
  SetStarting(true);  // The loading screen ends it.
  // Play has already opened them by now; this call serves a caller that goes straight from the
  // constructor to Start.
  Prefs::Open();
  GameConstant::SetDefaultValue();
  RequiredTemplate("Scene/Main")->Instantiate();
}

}  // namespace tg
