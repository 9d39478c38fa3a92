#pragma once

#include "core/singletons/mono_singleton.h"
#include "data/enums.h"

namespace tg {

// How this run is set up. Its creation sets the log filter and makes the object that starts the services, so it comes
// early in the scene. The mode and the ads switch start as RunOptions has them.
class GameConfig final : public MonoSingleton<GameConfig> {
 public:
  GameConfig();
  void Bind(Binder& bind) override;

  void InitAds();

  RunMode runMode;
  bool haveAd;                 // Forced on in a release run.
  bool isClipPackage = false;  // Leaves the debug console out of a debug run.

 private:
  void OnCreate() override;
  void AddSibling(const std::string& builtinTemplate);
};

}  // namespace tg
