// The two longest pages of the bottom bar: how long each takes to open, and its frames while the wheel scrolls it from
// end to end. Every figure includes the drawing.

#include "app/app.h"
#include "battle/director/game_manager.h"
#include "bench.h"
#include "core/values/time_utils.h"
#include "data/local_data.h"
#include "engine/ui/input.h"
#include "home/navigation/bottom_navigation_bar.h"
#include "platform/graphics/offscreen.h"

namespace tg {
namespace {

constexpr int kOpenings = 10, kScrollFrames = 300;

Figures BenchPage(void (BottomNavigationBar::*show)(), float notchesPerFrame) {
  Offscreen offscreen({540, 960});
  App app;
  // A player with no guide or popup due.
  LocalData::SetGameLevel(7);
  LocalData::SetLastSignDate(TimeUtils::GetDateToday());
  LocalData::SetLastOnLineTime(TimeUtils::GetUTCTime());
  app.Start();
  while (!GameManager::Instance().player) app.Step();
  BottomNavigationBar& bar = BottomNavigationBar::Instance();
  int drawCalls = 0;
  const auto frame = [&] {
    app.Step();
    drawCalls = offscreen.Draw();
  };

  Timings first, again, scrolling;
  for (int opening = 0; opening < kOpenings; ++opening) {
    bar.ShowFightPage();
    frame();
    (opening == 0 ? first : again).Measure([&] {
      (bar.*show)();
      frame();
    });
  }
  for (int i = 0; i < kScrollFrames; ++i) {
    Input::QueueWheel({540, 600}, notchesPerFrame);
    scrolling.Measure(frame);
  }

  Figures figures = scrolling.Summary();
  figures.insert(figures.end(),
                 {{"first_open_ms", first.Median()}, {"open_ms", again.Median()}, {"draw_calls", drawCalls}});
  return figures;
}

}  // namespace

Figures BenchTalents() { return BenchPage(&BottomNavigationBar::ShowTalentPage, 1); }
Figures BenchPasses() { return BenchPage(&BottomNavigationBar::ShowPassportPage, -0.25f); }

}  // namespace tg
