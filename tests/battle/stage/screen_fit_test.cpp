/*
 * Checks the canvas and view for a tall phone and a tablet.
 */
#include "battle/stage/screen_fit.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(ScreenFit, PhonesGainSkyAndTabletsGainRoad) {
  const ScreenFit tall = ScreenFit::For({720, 1600}, false);
  // 720 x 1600 grows by 1.5. The view width is twice viewSize times the aspect: 2 * 20 * 0.45 =
  // 18, and 2 * 16 * 0.75 = 24 for the tablet.
  EXPECT_EQ(tall.canvas, Vec2(1080, 2400));
  EXPECT_EQ(Vec3(tall.viewSize, tall.viewY, tall.viewWidth), Vec3(20, 2, 18));

  const ScreenFit tablet = ScreenFit::For({1536, 2048}, true);
  EXPECT_EQ(tablet.canvas, Vec2(1440, 1920));
  EXPECT_EQ(Vec3(tablet.viewSize, tablet.viewY, tablet.viewWidth), Vec3(16, -2, 24));

  for (const ScreenFit& fit : {tall, tablet}) EXPECT_GE(fit.monsterBornMaxX, fit.viewWidth / 2);
}

}  // namespace
}  // namespace tg
