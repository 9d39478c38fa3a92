#pragma once

#include <gmock/gmock.h>

#include "data/config/game_config.h"
#include "data/config/run_options.h"
#include "data/game_facts.h"
#include "engine/bridge/native_class.h"
#include "services/sdk/define.h"
#include "services/startup/sdk_manager.h"
#include "services/startup/service_settings.h"
#include "support/run_test.h"

namespace tg {

// The services on level 7, with no SDK behind them but a publisher that remembers what it was sent.
class ServiceTest : public RunTest {
 protected:
  void StartServices(RunMode mode = RunMode::Debug) {
    struct Facts : GameFacts {
      int CurrentLevel() const override { return 7; }
    };
    Provide<GameFacts>(std::make_shared<Facts>());
    auto& plug = DefineNativeClass(Define::AndroidClassName).methods;
    plug["getDeviceId"] = [](const NativeArgs&) { return std::string("device-1"); };
    plug["flushCurrentUserInfo"] = [](const NativeArgs&) { return NativeValue(); };
    plug["onNewEvent"] = [this](const NativeArgs& args) {
      sent.push_back(std::get<std::string>(args.at(0)) + " " + std::get<std::string>(args.at(1)));
      return NativeValue();
    };
    RunLocal<RunOptions>().runMode = mode;
    GameConfig::Instance();
    SDKManager::Instance();
  }

  std::vector<std::string> sent;  // Each event's name, a space and its JSON.
};

}  // namespace tg
