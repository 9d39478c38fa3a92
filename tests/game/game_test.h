#pragma once

#include <gtest/gtest.h>

#include "playtest/script.h"
#include "playtest/sight.h"
#include "support/content.h"

namespace tg {

// Lines of a script for a save that has signed today and is owed no offline earnings, so that neither popup opens.
inline const std::string kSignedToday = "set LastSignDate \"2025-3-9\"\n";
inline const std::string kNeverAway = "set LastOnLineTime \"9999999999\"\n";

// With a season that began eight days before the simulated clock starts.
inline Settings RunningSeason() { return {.seasonStart = std::chrono::year(2025) / 3 / 1}; }

// A test that plays the real game. That starts with the first line which needs it, so a constructor can write the save
// and bring tables of its own.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(Settings settings = {}) : player(WithContent(), std::move(settings)) {}

  void Play(const std::string& script) { PlayScript(player, script); }
  // Writes the save with those lines, and plays on to a home page with neither the calendar nor offline earnings on it.
  void StartAtHome(const std::string& save) { Play(kSignedToday + kNeverAway + save + "\nuntil-gone LoadingPanel"); }
  static bool Shows(std::string_view path) { return !FindVisible(path).empty(); }

  Player player;
};

}  // namespace tg
