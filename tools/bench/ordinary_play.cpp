// The game as it is usually played: drawn, headless, and for a long time.

#include "bench.h"
#include "data/game_constant.h"
#include "engine/scene/scene.h"
#include "mid_game.h"

namespace tg {
namespace {

// Steps and draws frames, and keeps what they took.
class DrawnFrames {
 public:
  void Play(MidGame& game) {
    timings.Measure([&] {
      game.Step();
      drawCalls = std::max(drawCalls, game.Draw());
    });
  }
  Figures Summary() const {
    return timings.Summary() + Figures{{"worst_ms", timings.Worst()}, {"draw_calls", drawCalls}};
  }

 private:
  Timings timings;
  int drawCalls = 0;
};

// The levels in turn, each with another hero, and round again.
void PlayNthLevel(MidGame& game, int n, const std::function<void()>& frame) {
  constexpr int kFirstLevel = 2;  // The one before it waits for the player to follow the tutorial.
  const int index = n % (GameConstant::MaxGameLevel() - kFirstLevel + 1);
  game.PlayLevel(kFirstLevel + index, 1 + index % GameConstant::MaxMergeLevel(), frame);
}

}  // namespace

Figures BenchHome(Extent extent) {
  MidGame game;
  game.Draw();
  DrawnFrames frames;
  for (int i = 0; i < extent.Of(1800, 5); ++i) frames.Play(game);
  return frames.Summary();
}

Figures BenchFight(Extent extent) {
  MidGame game;
  game.Draw();
  DrawnFrames frames;
  int frame = 0;
  game.PlayLevel(10, 12, [&] { frame++ % extent.Of(1, 300) == 0 ? frames.Play(game) : game.Step(); });
  return frames.Summary();
}

Figures BenchHeadless(Extent extent) {
  MidGame game;
  Timings step;
  for (int n = 0; n < extent.Of(40, 1); ++n) PlayNthLevel(game, n, [&] { step.Measure([&] { game.Step(); }); });
  return step.Summary() +
         Figures{{"game_minutes", step.Count() / 3600.0}, {"times_real_time", step.Count() * kFrameMs / step.Total()}};
}

// The pools fill until every hero, monster and map has been met, which is before half-way. From there it must be flat.
Figures BenchMemory(Extent extent) {
  constexpr int kFramesPerDraw = 90, kSamples = 4;
  const int levels = extent.Of(200, 1);
  MidGame game;
  DrawnFrames frames;
  Figures samples;
  for (int played = 1, frame = 0; played <= levels; ++played) {
    PlayNthLevel(game, played - 1, [&] { frame++ % kFramesPerDraw == 0 ? frames.Play(game) : game.Step(); });
    if (played * kSamples % levels != 0) continue;
    samples.emplace_back(fmt::format("mb_after_{}", played), Megabytes("VmRSS"));
    samples.emplace_back(fmt::format("objects_after_{}", played), Scene::Current().ObjectCount());
  }
  return frames.Summary() + samples + Figures{{"peak_mb", Megabytes("VmHWM")}};
}

}  // namespace tg
