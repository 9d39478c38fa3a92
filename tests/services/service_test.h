/*
 * Provides the fixture for tests of the services: a run with the packed content and a native side
 * made of lambdas. StartServices sets up what the services will look up and attaches the
 * GameConfig last. From then on, what they publish through the native class is collected in `sent`
 * and `properties`, which tests read and which stay filled across a Restart.
 */
#pragma once

#include <gmock/gmock.h>

#include "data/config/game_config.h"
#include "data/game_facts.h"
#include "engine/bridge/native_class.h"
#include "engine/scene/registry.h"
#include "services/sdk/define.h"
#include "services/startup/sdk_manager.h"
#include "services/startup/service_settings.h"
#include "support/content.h"
#include "support/run_test.h"

namespace tg {

// The services on level 7, with no SDK behind them but a publisher that remembers what it was sent.
class ServiceTest : public RunTest {
 protected:
  ServiceTest() : RunTest(WithContent()) {}

  // Hides the base's Restart, so that a new run keeps the packed content whatever else the setup
  // changes.
  void Restart(RunSetup setup = {}) { RunTest::Restart(WithContent(std::move(setup))); }
  // Facts, native methods and components belong to the current run, so this is called again after
  // each Restart.
  void StartServices(RunMode mode = RunMode::Debug) {
    struct Facts : GameFacts {
      int CurrentLevel() const override { return 7; }
    };
    Provide<GameFacts>(std::make_shared<Facts>());
    auto& plug = DefineNativeClass(Define::AndroidClassName).methods;
    plug["getDeviceId"] = [](const NativeArgs&) { return std::string("device-1"); };
    plug["flushCurrentUserInfo"] = [this](const NativeArgs& args) {
      properties.push_back(std::get<std::string>(args.at(0)));
      return NativeValue();
    };
    plug["onNewEvent"] = [this](const NativeArgs& args) {
      // An event "get_config" with the JSON {} would be kept as "get_config {}", so a test can
      // look for the name at the start.
      sent.push_back(std::get<std::string>(args.at(0)) + " " + std::get<std::string>(args.at(1)));
      return NativeValue();
    };
    RunLocal<ComponentRegistry>().Add<SDKManager>("SDKManager");
    RunLocal<ComponentRegistry>().Add<InitAds>("InitAds");
    auto config = std::make_unique<GameConfig>();
    config->runMode = mode;
    config->isClipPackage = true;
    // The fields are filled in first, because the object takes over the component here.
    Object::Create("GameConfig").Attach(std::move(config));
  }

  std::vector<std::string> sent;        // Each event's name, a space and its JSON.
  std::vector<std::string> properties;  // The JSON of each.
};

}  // namespace tg
