/*
 * Takes the mode and the ads switch from RunOptions, offers them to the binder, and on creation
 * sets the log level and adds the built-in objects that the run needs.
 */
#include "data/config/game_config.h"

#include "data/config/run_options.h"
#include "data/game_facts.h"
#include "engine/assets/builtin.h"
#include "engine/scene/binder.h"

namespace tg {

GameConfig::GameConfig() : runMode(RunLocal<RunOptions>().runMode), haveAd(RunLocal<RunOptions>().haveAd) {}

void GameConfig::Bind(Binder& bind) {
  bind.Field("runMode", runMode);
  bind.Field("haveAd", haveAd);
  bind.Field("isClipPackage", isClipPackage);
}

void GameConfig::InitAds() {
  Log::Info("GameConfig InitAds");
  RunLocal<GameFacts>().StartAds();
}

void GameConfig::OnCreate() {
  const bool debug = runMode == RunMode::Debug;
  Log::SetMinimumLevel(debug ? LogLevel::Info : LogLevel::Error);
  // A release run discards a false from RunOptions here; a debug run keeps it.
  if (!debug) haveAd = true;
  if (debug && !isClipPackage) AddSibling("DebugConsole");
  AddSibling("SDKManager");
}

void GameConfig::AddSibling(const std::string& builtinTemplate) {
  // Instantiated under this object's parent, so it stands beside this object and not below it.
  RequireBuiltin<Template>(Template::PathOf("Builtin/" + builtinTemplate))->Instantiate(Self().Parent());
}

}  // namespace tg
