#pragma once

#include "data/local_data.h"
#include "engine/run/run_local.h"

namespace tg {

// The player's test group, drawn once for each version of the game.
class ABTestController {
 public:
  static void InitGroup() { RunLocal<State>().group = LocalData::GetABTestGroup(); }
  // "A" or "B"; empty before InitGroup.
  static const std::string& group() { return RunLocal<State>().group; }

 private:
  struct State {
    std::string group;
  };
};

}  // namespace tg
