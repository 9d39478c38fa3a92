/*
 * Checks the seeded random player in two ways. Runs with the same seed must leave equal saves, and
 * another seed a different one. A run must also throw PlaytestFailure, naming the finding, when a
 * fault is planted in the game.
 */
#include "playtest/monkey/monkey.h"

#include <gmock/gmock.h>

#include "common/temp_folder.h"
#include "data/local_data.h"
#include "engine/prefs/save_file.h"
#include "engine/run/time.h"
#include "playtest/script.h"
#include "playtest/sight.h"
#include "support/content.h"

namespace tg {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

PrefMap SaveAfterMonkey(std::uint64_t seed) {
  const TempFolder folder;
  {
    // The inner block ends the player before its save file is read, while the folder outlives
    // both.
    Player player(WithContent({.seed = seed, .dataDir = folder.path}));
    PlayScript(player, "set GameLevel 9\nset MergeLevel 8\nmonkey 100\nrestart 90000\nmonkey 100");
  }
  return SaveFile(folder.path + "/save.db").Read();
}

TEST(Monkey, TheSameSeedAndScriptGiveTheSameSave) {
  const PrefMap first = SaveAfterMonkey(7);
  EXPECT_NE(SaveAfterMonkey(8), first);
  EXPECT_EQ(SaveAfterMonkey(7), first);
}

TEST(Monkey, NoticesPlantedFaults) {
  const std::pair<const char*, Callback> faults[] = {
      {"diamonds are negative", [] { LocalData::SetDiamondCount(-1); }},
      {"time was left stopped", [] { Time::SetScale(0); }},
      {"saved board is not", [] { LocalData::SetSlotItemLevels(std::vector(12, 3)); }},
      {"Exception: planted", [] { throw std::logic_error("planted"); }},
      {"home page cannot be reached", [] {
         for (Object* start : FindVisible("HomePanel/StartButton")) start->SetActive(false);
       }}};
  for (const auto& [finding, fault] : faults) {
    Player player(WithContent());
    PlayScript(player, "set GameLevel 6\nuntil HomePanel");
    // Planted only after the script has reached the home page, and run again at the end of each
    // frame, so the fault comes back even if the game corrects it.
    Run::Current().Every(Phase::FrameEnd, fault);
    EXPECT_THAT([&] { PlayMonkey(player, 1); }, ThrowsMessage<PlaytestFailure>(HasSubstr(finding)));
  }
}

}  // namespace
}  // namespace tg
