#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/components.h"
#include "common/temp_folder.h"
#include "core/panels/toast.h"
#include "core/resources/resource_loader_config.h"
#include "data/config/game_config.h"
#include "data/config/run_options.h"
#include "data/game_facts.h"
#include "platform/stand_ins/stand_ins.h"
#include "support/content.h"
#include "support/gestures.h"
#include "support/journal_reader.h"
#include "support/run_test.h"

namespace tg {

// The services on their stand-ins, in a data folder, without the rest of the game.
class StandInTest : protected TempFolder, public RunTest {
 protected:
  struct Facts : GameFacts {
    int CurrentLevel() const override { return level; }
    int level = 2;
  };

  // A new run, up to the moment before the services start.
  void Prepare(RunSetup setup = {}) {
    setup.dataDir = path;
    Restart(WithContent(std::move(setup)));
    RegisterComponents();
    ResourceLoaderConfig::Instance().IsEditorLoadAsset = false;
    Provide<GameFacts>(facts);
    ProvideStandIns();
    MakeCanvas().Add<ToastManager>();
  }
  static void StartServices() { GameConfig::Instance(); }

  std::string JournalPath() const { return reader.path; }
  // The journal's lines since the last call.
  std::vector<nlohmann::ordered_json> TakeJournal() {
    std::vector<nlohmann::ordered_json> lines;
    for (const std::string& line : reader.Take()) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
  }

  std::shared_ptr<Facts> facts = std::make_shared<Facts>();

 private:
  JournalReader reader{path};
};

}  // namespace tg
