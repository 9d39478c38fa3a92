// What only the real program in a real window can show: how soon it starts, and what it costs when minimised.

#include <thread>

#include "bench.h"
#include "common/temp_folder.h"
#include "data/store/keys.h"
#include "engine/prefs/save_file.h"
#include "mid_game.h"
#include "program.h"

namespace tg {
namespace {

struct MidGameFolder : TempFolder {
  MidGameFolder() {
    const Run run({.dataDir = path});
    WriteMidGameSave();
    Prefs::Save();
  }

  double SavedCoins() const {
    return std::stod(ToText(SaveFile(path + "/save.db").Read()[std::string(keys::kCoinCount)]));
  }
};

void Sleep(int seconds) { std::this_thread::sleep_for(std::chrono::seconds(seconds)); }

}  // namespace

// From starting the process to its first picture on the screen.
Figures BenchStart(Extent extent) {
  Timings start;
  while (start.Count() < extent.Of(10, 1)) {
    const MidGameFolder folder;
    std::optional<Program> program;
    start.Measure([&] { program.emplace(folder.path).AwaitPicture(); });
  }
  return start.Summary() + Figures{{"worst_ms", start.Worst()}};
}

// Its median_ms and p99_ms are the processor time of a frame, taken second by second.
Figures BenchMinimised(Extent extent) {
  constexpr std::string_view kSoftwareRenderer = "llvmpipe";
  const MidGameFolder folder;
  Program program(folder.path);
  program.AwaitPicture();
  Sleep(extent.Of(5, 0));
  program.Minimise();
  Sleep(1);

  const double coins = folder.SavedCoins(), drawing = program.CpuSeconds(kSoftwareRenderer);
  Timings frame;
  while (frame.Count() < extent.Of(30, 1)) {
    const double before = program.CpuSeconds();
    Sleep(1);
    frame.Add((program.CpuSeconds() - before) * kFrameMs);
  }
  return frame.Summary() + Figures{{"percent_of_a_core", 100 * frame.Total() / (frame.Count() * kFrameMs)},
                                   {"drawing_ms", (program.CpuSeconds(kSoftwareRenderer) - drawing) * 1000},
                                   {"coins_earned", folder.SavedCoins() - coins},
                                   {"peak_mb", program.PeakMegabytes()}};
}

}  // namespace tg
