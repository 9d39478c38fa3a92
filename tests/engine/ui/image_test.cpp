/*
 * Draws an image through a painter that only collects quads, then asks which points of the screen
 * they cover. The points and the number of quads show how an image is cut by a partial fill or
 * repeated as tiles, without any pixels being drawn.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/ui/canvas.h"
#include "support/gestures.h"
#include "support/run_test.h"

namespace tg {
namespace {

// Tells whether a point of the screen was painted.
struct CoveragePainter final : Painter {
  void Quad(const Texture&, const std::array<Corner, 4>& corners) override {
    auto& quad = quads.emplace_back();
    // The transform belongs to this moment of drawing, so it is applied now, and Covers() can work
    // in screen coordinates.
    for (int i = 0; i < 4; ++i) quad[i] = state.transform.Point(corners[i].position);
  }
  bool Covers(Vec2 point) const {
    // A point is inside a convex quad if it lies on the same side of all edges, whichever way the
    // corners run. A point on an edge's line counts for neither side, and a quad shrunk to a
    // single point covers nothing, as both flags stay false.
    return std::ranges::any_of(quads, [&](const auto& quad) {
      bool left = false, right = false;
      for (int i = 0; i < 4; ++i) {
        const Vec2 edge = quad[(i + 1) % 4] - quad[i], to = point - quad[i];
        left |= edge.x * to.y > edge.y * to.x;
        right |= edge.x * to.y < edge.y * to.x;
      }
      return left != right;
    });
  }

  std::vector<std::array<Vec2, 4>> quads;
};

class ImageTest : public RunTest {
 protected:
  ImageTest() {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>();
    sprite->size = {100, 100};
    image.sprite = sprite;
  }

  Image& image = MakeBox(MakeCanvas(), {500, 500}).Add<Image>();
};

TEST_F(ImageTest, FillsCoverTheRightCorners) {
  // The corners are top right, bottom right, bottom left and top left.
  const std::tuple<ImageFill, float, std::string> cases[] = {
      {ImageFill::None, 0, "####"},         {ImageFill::FromLeft, 0.5f, "..##"},
      {ImageFill::FromTop, 0.5f, "#..#"},   {ImageFill::FromLeft, 0, "...."},
      {ImageFill::Clockwise, 0.1f, "...."}, {ImageFill::Clockwise, 0.45f, "##.."},
      {ImageFill::Clockwise, 7, "####"},    {ImageFill::CounterClockwise, 0.7f, ".###"}};
  for (const auto& [fill, amount, expected] : cases) {
    image.fill = fill;
    image.fillAmount = amount;
    CoveragePainter painter;
    DrawCanvases(painter);
    std::string covered;
    for (const Vec2& corner : {Vec2(595, 590), Vec2(595, 410), Vec2(405, 410), Vec2(405, 590)}) {
      covered += painter.Covers(corner) ? '#' : '.';
    }
    EXPECT_EQ(covered, expected) << EnumName(fill) << " " << amount;
  }
}

TEST_F(ImageTest, AVeryLongPatternDrawsOnlyTheTilesOnScreen) {
  image.tiled = true;
  image.Self().SetSize({150, 100000});
  CoveragePainter painter;
  DrawCanvases(painter);
  // The width of 150 takes two columns of 100, one of them cut, and the screen's height of 1920
  // takes 20 rows: 2 * 20 = 40.
  EXPECT_EQ(painter.quads.size(), 40u);
  EXPECT_TRUE(painter.Covers({570, 1919}));
  // The image ends at x = 500 + 75 = 575, so an uncut second column would cover this point.
  EXPECT_FALSE(painter.Covers({580, 1000}));
}

}  // namespace
}  // namespace tg
