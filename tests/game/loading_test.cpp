#include <filesystem>
#include <fstream>

#include "common/temp_folder.h"
#include "data/store/mend.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/save_file.h"
#include "engine/run/log.h"
#include "engine/ui/image.h"
#include "game_test.h"

namespace tg {
namespace {

float LoadingFill() { return FindVisible("LoadingPanel/Bar/Fill").at(0)->Require<Image>().fillAmount; }

// The bar sets off in the first frame, a step of one per cent a frame, and is full no sooner than that allows.
TEST(Loading, TheBarMovesFromTheFirstFrameAndTakesAHundredFrames) {
  Player player(WithContent());
  player.Start();
  player.FinishStarting();
  EXPECT_FLOAT_EQ(LoadingFill(), 0.01f);
  int frames = 1;
  for (float before = LoadingFill(); !FindVisible("LoadingPanel").empty() && frames < 600; ++frames) {
    player.Step();
    if (FindVisible("LoadingPanel").empty()) break;
    EXPECT_LE(LoadingFill() - before, 0.0101f);
    before = LoadingFill();
  }
  EXPECT_GE(frames, 100);
  EXPECT_LT(frames, 600);
}

// The copy that takes the place of a missing or damaged save is taken once a start has reached the home page, so that
// a start that ends before it, killed or undone by what it found in the save, leaves the copy as it was.
TEST(Loading, OnlyAStartThatReachesTheHomePageLeavesItsSaveAsTheCopy) {
  const TempFolder folder;
  const std::string backup = folder.path + "/save.backup.db";
  const auto copied = [&]() -> std::string {
    if (!std::filesystem::exists(backup)) return "no copy";
    const PrefMap values = SaveFile(backup).Read();
    return values.contains("Mark") ? ToText(values.at("Mark")) : "no mark";
  };
  Player player(WithContent({.dataDir = folder.path}));
  PlayScript(player, "set Mark 1\nwait 0.5");
  EXPECT_EQ(copied(), "no copy");
  PlayScript(player, "until-gone LoadingPanel");
  EXPECT_EQ(copied(), "1");

  Prefs::SetInt("Mark", 2);
  player.Step();
  for (int start = 0; start < 2; ++start) {
    player.Restart();
    player.Wait(0.5);
    EXPECT_EQ(copied(), "1");
  }
  player.Restart();
  PlayScript(player, "until-gone LoadingPanel");
  EXPECT_EQ(copied(), "2");
}

// Lists within lists, as deep as a value that is read can hold and deeper than the stack follows under the address
// sanitizer, in a saved value that holds JSON: the start drops the value with one warning and keeps its text aside, and
// the copy of the save never holds it.
TEST(Loading, ASavedValueNestedTooDeepIsDroppedWithOneWarning) {
  const std::string deep = std::string(kLongestSavedText / 2, '[') + std::string(kLongestSavedText / 2, ']');
  for (const auto& [key, dropped] : {std::pair("LostRewardDatas", ""), {"TalentLevelDatas", "[]"}}) {
    SCOPED_TRACE(key);
    const TempFolder folder;
    Player player(WithContent({.dataDir = folder.path}));
    player.AllowError("save.db is missing");
    for (const int warnings : {1, 0}) {
      int said = 0;
      Log::Written().Connect(WholeRun(), [&](LogLevel level, const std::string& message) {
        said += level == LogLevel::Warning && message.find(key) != message.npos;
      });
      if (warnings == 1) Prefs::SetString(key, deep);
      PlayScript(player, "until-gone LoadingPanel");
      EXPECT_EQ(said, warnings);
      EXPECT_EQ(Prefs::GetString(key), dropped);
      EXPECT_TRUE(Prefs::GetString(std::string(key) + "_Damaged") == DamagedCopy(deep));
      player.Restart();
      std::filesystem::remove(folder.path + "/save.db");
    }
  }
}

// A start may be killed at any moment, and one that a value makes slow is the likeliest to be. What the start mended is
// on the disk before the first frame, so the next start does not meet the damage again.
TEST(Loading, WhatTheStartMendsIsSavedBeforeItsFirstFrame) {
  const TempFolder folder;
  Player player(WithContent({.dataDir = folder.path}));
  Prefs::SetString("CoinCount", "lots");
  Prefs::SetString("TalentLevelDatas", R"([{"attackUnlocked":true},{"attackUnl)");
  player.Start();
  player.Restart();
  const PrefMap saved = SaveFile(folder.path + "/save.db").Read();
  EXPECT_NE(ToText(saved.at("CoinCount")), "lots");
  EXPECT_EQ(ToText(saved.at("TalentLevelDatas")), R"([{"attackUnlocked":true,"healthUnlocked":false,)"
                                                  R"("defenseUnlocked":false,"critDamageUnlocked":false,)"
                                                  R"("critProbabilityUnlocked":false}])");
  EXPECT_EQ(ToText(saved.at("CoinCount_Damaged")), "lots");
}

// A value far longer than any the game writes, under a key that nothing else mends, in the save or in the copy that a
// recovery goes back to: the start drops it unread with one warning and keeps its start, and the save and its copy are
// no larger than they would be without it.
TEST(Loading, AValueLongerThanAnyTheGameWritesIsDroppedUnread) {
  const std::string text = "é" + std::string(4 << 20, 'e');
  for (const bool inTheCopy : {false, true}) {
    SCOPED_TRACE(inTheCopy ? "in the copy" : "in the save");
    const TempFolder folder;
    const std::string save = folder.path + "/save.db", backup = folder.path + "/save.backup.db";
    {
      const tg::Run run({.dataDir = folder.path});
      Prefs::SetString("Language", text);
      Prefs::Save();
    }
    if (inTheCopy) {
      std::filesystem::rename(save, backup);
      std::ofstream(save) << "not a database";
    }
    Player player(WithContent({.dataDir = folder.path}));
    player.AllowError("save.db is damaged");
    for (const int warnings : {1, 0}) {
      int said = 0;
      Log::Written().Connect(WholeRun(), [&](LogLevel level, const std::string& message) {
        said += level == LogLevel::Warning && message.find("Language") != message.npos;
      });
      PlayScript(player, "until-gone LoadingPanel");
      EXPECT_EQ(said, warnings);
      EXPECT_FALSE(Prefs::HasKey("Language"));
      const std::string kept = Prefs::GetString("Language_Damaged");
      EXPECT_TRUE(kept == DamagedCopy(text));
      EXPECT_LE(kept.size(), kLongestSavedText);
      player.Restart();
      EXPECT_LT(std::filesystem::file_size(save), 1 << 20);
      EXPECT_LT(std::filesystem::file_size(backup), 1 << 20);
    }
  }
}

}  // namespace
}  // namespace tg
