/*
 * Checks that game frames keep to elapsed time whatever the monitor's rate, and that points map
 * correctly around the bars.
 */
#include <gtest/gtest.h>

#include "platform/window/frame_pacer.h"
#include "platform/window/letterbox.h"

namespace tg {
namespace {

TEST(FramePacerTest, PlaysSixtyFramesASecondOnAnyMonitor) {
  for (const double hertz : {8.0, 30.0, 50.0, 59.94, 75.0, 144.0}) {
    FramePacer pacer(0);
    int frames = 0;
    double now = 0;
    for (double last = 0; last < 100;) {
      last = now = std::max(now, pacer.Due());
      frames += pacer.TakeFrames(now);
      // The next refresh; 1e-6 keeps a time rounded to just below one from yielding it again.
      now = (std::floor(now * hertz + 1e-6) + 1) / hertz;
    }
    EXPECT_NEAR(frames, 6000, 9) << hertz;
  }
}

TEST(FramePacerTest, DoesNotRaceAfterALongHoldUp) {
  FramePacer pacer(0);
  EXPECT_EQ(pacer.TakeFrames(3600), FramePacer::kMostFrames);
  EXPECT_GT(pacer.Due(), 3600);
}

TEST(LetterboxTest, MapsThePointerPastTheBars) {
  // Both scale by 0.5, to 540 by 960, leaving bars of 230 at the sides or 100 above and below.
  const Letterbox wide({1080, 1920}, {1000, 960}), tall({1080, 1920}, {540, 1160});
  EXPECT_EQ(wide.ToScreen({230, 0}), Vec2(0, 1920));
  EXPECT_EQ(tall.ToScreen({540, 1060}), Vec2(1080, 0));
  EXPECT_EQ(tall.ToWindow({100, 1920}), Vec2(50, 100));
}

}  // namespace
}  // namespace tg
