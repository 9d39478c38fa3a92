/*
 * Checks where layout groups and the canvas scaler put their rectangles, in screen coordinates.
 * Boxes are made at a known centre, and a fitted group grows around it, so the expected numbers
 * follow from sizes, spacing and padding.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas.h"
#include "support/gestures.h"
#include "support/run_test.h"

namespace tg {
namespace {

using LayoutTest = RunTest;

TEST_F(LayoutTest, NestedGroupsSettleInOneFrameAndFollowChanges) {
  auto& row = MakeBox(MakeCanvas(), {500, 500}).Add<RowLayout>();
  row.fitContent = true;
  row.spacing = 10;
  row.padding.left = 30;
  Object& first = MakeBox(row.Self(), {}, {100, 50});
  auto& inner = MakeBox(row.Self(), {}).Add<RowLayout>();
  inner.fitContent = true;
  MakeBox(inner.Self(), {}, {20, 20});
  Object& last = MakeBox(inner.Self(), {}, {40, 20});
  MakeBox(row.Self(), {}).Add<IgnoreLayout>();

  Step();
  // Padding 30, first 100, spacing 10 and inner 20 + 40 make 200, so the row spans 400 to 600. The
  // ignored box adds neither width nor spacing.
  EXPECT_EQ(row.Self().Size().x, 200);
  EXPECT_EQ(ScreenBounds(first).min, Vec2(430, 475));
  EXPECT_EQ(ScreenBounds(last).max, Vec2(600, 510));

  first.SetActive(false);
  // Settles the layout at once, without a frame. The hidden box takes its spacing with it: 30 + 60
  // = 90.
  RebuildLayout(row.Self());
  EXPECT_EQ(row.Self().Size().x, 90);
}

TEST_F(LayoutTest, AGridFillsFromTheTopAndCentresItsLastRow) {
  auto& grid = MakeBox(MakeCanvas(), {500, 500}, {600, 0}).Add<GridLayout>();
  grid.fitContent = true;
  grid.spacing = {0, 20};
  for (int i = 0; i < 5; ++i) MakeBox(grid.Self(), {});
  Step();
  // Two rows 120 apart make the grid 220 high around y = 500, so their centres are at 560 and 440.
  // The fifth child is alone in its row and sits in the middle.
  EXPECT_EQ(Vec2(grid.Self().Children()[0]->Position()), Vec2(350, 560));
  EXPECT_EQ(Vec2(grid.Self().Children()[4]->Position()), Vec2(500, 440));
}

TEST_F(LayoutTest, TheCanvasMatchesWidthOrHeightAndCoversTheScreen) {
  Restart({.screenSize = {720, 960}});
  Object& canvas = MakeCanvas();
  EXPECT_NEAR(canvas.Size().x, 1080, 0.01f);
  canvas.Require<CanvasScaler>().SetMatch(1);
  // Matching the height makes it 1920 units for 960 pixels, a scale of 0.5, so the width is 720 /
  // 0.5 = 1440.
  EXPECT_EQ(canvas.Size(), Vec2(1440, 1920));
  EXPECT_EQ(ScreenBounds(canvas).min, Vec2());
  EXPECT_EQ(ScreenBounds(canvas).max, ScreenSize());
}

}  // namespace
}  // namespace tg
