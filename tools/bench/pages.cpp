// The two longest pages of the bottom bar: how long each takes to open, and its frames while the wheel scrolls it from
// end to end. Every figure includes the drawing.

#include "bench.h"
#include "engine/ui/input.h"
#include "home/navigation/bottom_navigation_bar.h"
#include "mid_game.h"

namespace tg {
namespace {

constexpr int kOpenings = 10, kScrollFrames = 300;

Figures BenchPage(void (BottomNavigationBar::*show)(), float notchesPerFrame, Extent extent) {
  MidGame game;
  BottomNavigationBar& bar = BottomNavigationBar::Instance();
  int drawCalls = 0;
  const auto frame = [&] {
    game.Step();
    drawCalls = game.Draw();
  };

  Timings first, again, scrolling;
  for (int opening = 0; opening < extent.Of(kOpenings, 2); ++opening) {
    bar.ShowFightPage();
    frame();
    (opening == 0 ? first : again).Measure([&] {
      (bar.*show)();
      frame();
    });
  }
  for (int i = 0; i < extent.Of(kScrollFrames, 2); ++i) {
    Input::QueueWheel({540, 600}, notchesPerFrame);
    scrolling.Measure(frame);
  }

  return scrolling.Summary() +
         Figures{{"first_open_ms", first.Median()}, {"open_ms", again.Median()}, {"draw_calls", drawCalls}};
}

}  // namespace

Figures BenchTalents(Extent extent) { return BenchPage(&BottomNavigationBar::ShowTalentPage, 1, extent); }
Figures BenchPasses(Extent extent) { return BenchPage(&BottomNavigationBar::ShowPassportPage, -0.25f, extent); }

}  // namespace tg
