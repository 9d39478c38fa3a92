// What one big saved value adds to a start, from the process's first call to the home page: an empty save against the
// same save with a single value made long, for every saved text that the start reads. Each value is built from the
// piece that costs its reader most, repeated. A start with a mended value is followed by a second one, which must
// find it mended: the figure of the first is what a player meets once, that of the second at every start after it.

#include <optional>

#include "bench.h"
#include "common/temp_folder.h"
#include "core/panels/ui_manager.h"
#include "engine/prefs/prefs.h"
#include "home/loading/loading_panel.h"
#include "playtest/player.h"

namespace tg {
namespace {

struct LongSample {
  std::string key;
  std::string piece;  // Repeated, with a comma between, inside the brackets when it is JSON.
  bool json = false, commas = true;
};

std::vector<LongSample> LongSamples() {
  constexpr std::string_view kTalent = R"({"attackUnlocked":true,"healthUnlocked":true,"defenseUnlocked":true,)"
                                       R"("critDamageUnlocked":false,"critProbabilityUnlocked":false})";
  std::vector<LongSample> values = {
      {"TalentLevelDatas", std::string(kTalent), true},
      {"LostRewardDatas", R"({"type":5,"count":1,"coinShowString":""})", true},  // Sound: diamonds.
      {"LostRewardDatas", R"({"type":99,"count":1,"coinShowString":""})", true},
      {"CoinCount", "9", false, false},
      {"GameLevel", "9", false, false},
      {"SlotItemLevels", "1"},
      {"LastOnLineTime", "9", false, false},
      {"SeasonPassesEndTime", "9", false, false},
      {"RegisterTime", "-", false, false},
      {"LastOpenTime", "-", false, false},
      {"registerDate", "AM", false, false},
      {"LastSignDate", "1"},
      {"Language", "e", false, false},
      {"StandInDeviceId", "f", false, false},
  };
  for (const char* key : {"CompletedLevel", "OpenedLevel", "GrowReward", "GrowReward_Purchase", "SeasonReward",
                          "SeasonReward_Purchase"}) {
    values.push_back({key, "1"});
  }
  return values;
}

std::string Repeated(const LongSample& value, std::size_t pieces) {
  std::string text = value.json ? "[" : "";
  text.reserve(pieces * (value.piece.size() + 1) + 2);
  for (std::size_t i = 0; i < pieces; ++i) {
    if (i > 0 && value.commas) text += ',';
    text += value.piece;
  }
  return value.json ? text + "]" : text;
}

// From nothing to the home page, on the save in that folder. The run's end is timed apart, as a player meets it on
// quitting: that is where the file is cut to size once a long value has been dropped.
struct StartAndQuit {
  double start = 0, quit = 0;
};

StartAndQuit StartMilliseconds(const std::string& dataDir) {
  Timings start, quit;
  std::optional<Player> player;
  start.Measure([&] {
    player.emplace(RunSetup{.dataDir = dataDir});
    player->AllowError("");  // What a damaged value makes the game say is not measured here.
    if (!player->WaitUntil([] { return !UIManager::Instance().IsPanelShowing<LoadingPanel>(); }, 30)) {
      throw PlaytestFailure("the start did not reach the home page");
    }
  });
  quit.Measure([&] { player.reset(); });
  return {start.Total(), quit.Total()};
}

}  // namespace

Figures BenchSavedValues(Extent extent) {
  Timings empty;
  while (empty.Count() < extent.Of(5, 1)) empty.Add(StartMilliseconds(TempFolder().path).start);

  constexpr std::size_t kMostBytes = 64 << 20;
  const std::vector<std::pair<std::string, std::size_t>> sizes =
      extent.brief ? std::vector<std::pair<std::string, std::size_t>>{{"1k", 1'000}}
                   : std::vector<std::pair<std::string, std::size_t>>{
                         {"16k", 16'000}, {"64k", 64'000}, {"256k", 256'000}, {"1m", 1'000'000}, {"64mb", 0}};
  Figures figures{{"empty_ms", empty.Median()}};
  double worst = 0, worstQuit = 0;
  for (const LongSample& value : LongSamples()) {
    for (const auto& [size, count] : sizes) {
      const TempFolder folder;
      {
        const Run run({.dataDir = folder.path});
        const std::size_t pieces = count > 0 ? count : kMostBytes / (value.piece.size() + value.commas);
        Prefs::SetString(value.key, Repeated(value, pieces));
        Prefs::Save();
      }
      const std::string name = value.key + (value.piece.starts_with(R"({"type":99)") ? "_unsound_" : "_") + size;
      const StartAndQuit first = StartMilliseconds(folder.path), next = StartMilliseconds(folder.path);
      figures.emplace_back(name + "_ms", first.start);
      figures.emplace_back(name + "_next_ms", next.start);
      worst = std::max({worst, first.start, next.start});
      worstQuit = std::max({worstQuit, first.quit, next.quit});
    }
  }
  return figures +
         Figures{{"worst_ms", worst}, {"worst_times_empty", worst / empty.Median()}, {"worst_quit_ms", worstQuit}};
}

}  // namespace tg
