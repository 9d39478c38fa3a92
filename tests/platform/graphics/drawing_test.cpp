/*
 * Draws small scenes through GL into an offscreen image and compares single pixels. MakeSprite
 * builds a packed page and a sprite on it, Show places it in the scene, and Shows draws afresh and
 * reads the pixel at a world point, so every check sees the latest changes. Some tests also count
 * the draw calls that Draw returns.
 */
#include "engine/render/page_bands.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"
#include "platform/graphics/offscreen.h"
#include "support/run_test.h"

namespace tg {
namespace {

using Rgb = std::array<int, 3>;
constexpr Rgb kRedPixel{255, 0, 0}, kGreenPixel{0, 255, 0}, kBluePixel{0, 0, 255};

// A sprite of one world unit, with the margin that the packer gives it, in a page whose right half is empty.
SpritePtr MakeSprite(Rgb left, Rgb right, int alpha = 255) {
  Pixels pixels{128, 64};
  for (int i = 0; i < 128 * 64; ++i) {
    const int x = i % 128;
    // The picture is 60 pixels wide, so the colours meet at its middle, 30. The right colour runs
    // on through the margin up to 64, beyond which the page is transparent.
    for (const int channel : x < 30 ? left : right) pixels.rgba.push_back(channel);
    pixels.rgba.push_back(x < 64 ? alpha : 0);
  }
  auto page = std::make_shared<Texture>();
  page->packed = PackPage(pixels.width, pixels.rgba);
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = page;
  sprite->uv = {{0, 60 / 64.0f}, {60 / 128.0f, 0}};
  sprite->size = Vec2(60);
  sprite->pivot = Vec2(0.5f);
  return sprite;
}

// Draws through real GL, six world units each way, at half size.
class DrawingTest : public RunTest {
 protected:
  // 360 pixels for six units make 60 to a unit, the sprites' own size; the offscreen image has 30
  // to a unit.
  DrawingTest() : RunTest({.screenSize{360, 360}}) { view.size = 3; }

  SpriteRenderer& Show(SpritePtr sprite, Vec3 position = {}) {
    Object& object = Object::Create("Picture");
    object.SetPosition(position);
    auto& picture = object.Add<SpriteRenderer>();
    picture.sprite = std::move(sprite);
    return picture;
  }

  testing::AssertionResult Shows(Vec2 worldPoint, Rgb expected) {
    offscreen.Draw();
    const glm::ivec2 at = view.WorldToScreen(worldPoint) / 2.0f;
    const Pixels pixels = offscreen.Read();
    // Screen y counts upwards and the rows of the image downwards, hence 179 - y. With the view at
    // the origin, world (0, 0) becomes (90, 90) and so row 89. A pixel takes four bytes, of which
    // the alpha is not compared.
    const std::uint8_t* seen = &pixels.rgba[((179 - at.y) * 180 + at.x) * 4];
    if (std::equal(expected.begin(), expected.end(), seen, [](int a, int b) { return std::abs(a - b) <= 3; })) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "shows " << +seen[0] << " " << +seen[1] << " " << +seen[2];
  }

  Offscreen offscreen{{180, 180}};
  View& view = Object::Create("View").Add<View>();
  SpritePtr red = MakeSprite(kRedPixel, kRedPixel), green = MakeSprite(kGreenPixel, kGreenPixel);
};

TEST_F(DrawingTest, BlendsEveryLookOverTheBackground) {
  view.background = {0, 0, 1};
  // Alpha 128 of 255 is about half, which leaves 127 of the blue background. Additive drawing
  // leaves all 255 of it.
  SpriteRenderer& picture = Show(MakeSprite(kRedPixel, kRedPixel, 128));
  EXPECT_TRUE(Shows({}, {128, 0, 127}));
  picture.additive = true;
  EXPECT_TRUE(Shows({}, {128, 0, 255}));
  picture.additive = false;
  picture.fillColor = {0, 1, 0};
  picture.fillPhase = 0.5f;
  // Half way to green the colour is (0.5, 0.5, 0), halved once more by the alpha.
  EXPECT_TRUE(Shows({}, {64, 64, 127}));
  picture.fillPhase = 0;
  picture.grey = true;
  // Pure red has a grey value of about 0.3: 0.3 * 128 is 38, added to the 127 of blue.
  EXPECT_TRUE(Shows({}, {38, 38, 165}));
  picture.grey = false;
  picture.color = {0.5f, 1, 1, 0.5f};
  // The tint halves both red and alpha: a quarter alpha leaves 191 of the blue, and half of a
  // quarter of 255 is 32.
  EXPECT_TRUE(Shows({}, {32, 0, 191}));
}

TEST_F(DrawingTest, SortsByOrderThenDepthThenTreeAndFollowsChanges) {
  // Moving the view makes sure that the origin is found through it and not just at the centre of
  // the image.
  view.Self().SetPosition(Vec2(1, -2));
  SpriteRenderer &first = Show(red), &second = Show(green);
  EXPECT_TRUE(Shows({}, kGreenPixel));
  // At equal order and depth the later object is on top; a larger z lies further back, and a
  // higher order outweighs that.
  second.Self().SetLocalZ(1);
  EXPECT_TRUE(Shows({}, kRedPixel));
  second.order = 1;
  EXPECT_TRUE(Shows({}, kGreenPixel));
  second.SetEnabled(false);
  EXPECT_TRUE(Shows({}, kRedPixel));
  first.Self().Destroy();
  Step();
  EXPECT_TRUE(Shows({}, {0, 0, 0}));
}

TEST_F(DrawingTest, SharesDrawCallsOnlyWhereNothingLiesBetween) {
  for (const float x : {-2, 0, 2}) {
    Show(red, {x, 0, 0});
    Show(green, {x, 0, 0});
  }
  // At x = 9 the sprite is outside the view, which ends at 3, and must not cost a draw call. The
  // three reds share one call and the three greens another.
  Show(MakeSprite(kBluePixel, kBluePixel), {9, 0, 0});
  EXPECT_EQ(offscreen.Draw(), 2);
  // This red covers 0 to 1 and so overlaps the green that ends at 0.5. Drawn together with the
  // earlier reds it would end up beneath that green, so it needs a third call.
  Show(red, {0.5f, 0, 0});
  EXPECT_EQ(offscreen.Draw(), 3);
  EXPECT_TRUE(Shows({0.25f, 0}, kRedPixel));
  EXPECT_TRUE(Shows({2, 0}, kGreenPixel));
}

TEST_F(DrawingTest, ScrollsTilesToTheLeftWithoutASeam) {
  SpriteRenderer& map = Show(MakeSprite(kRedPixel, kGreenPixel));
  map.drawMode = DrawMode::Tiled;
  map.drawSize = {4, 1};
  map.offsetX = 7.25f;
  // The strip starts at -2, so 0.1 is 2.1 into it; with the offset that makes 9.35, in the red
  // half of a tile. 0.4 gives 9.65, in the green half. 2.1 is past the strip's end.
  EXPECT_TRUE(Shows({0.1f, 0}, kRedPixel));
  EXPECT_TRUE(Shows({0.4f, 0}, kGreenPixel));
  EXPECT_TRUE(Shows({2.1f, 0}, {0, 0, 0}));
  for (float offset = 0.24f; offset < 0.28f; offset += 0.005f) {
    map.sprite = green;
    map.offsetX = offset;
    // 1 - offset is always the point where two tiles meet. Each step moves it by 0.15 of a pixel,
    // so it is tried at several positions within one.
    EXPECT_TRUE(Shows({1 - offset, 0}, kGreenPixel)) << offset;
  }
}

TEST_F(DrawingTest, APageThatMadeWayForOthersComesBack) {
  SpriteRenderer& picture = Show(red);
  EXPECT_TRUE(Shows({}, kRedPixel));
  const std::string largest = PackPage(2048, std::vector<std::uint8_t>(2048 * 2048 * 4, 255));
  // Holding on to the pages keeps them from making room by being released. Each takes 2048 * 2048
  // * 4 bytes, 16 MiB, once unpacked.
  std::vector<SpritePtr> others;
  for (int i = 0; i < 4; ++i) {
    auto page = std::make_shared<Texture>();
    page->packed = largest;
    auto other = std::make_shared<Sprite>(*red);
    other->texture = page;
    picture.sprite = others.emplace_back(other);
    EXPECT_TRUE(Shows({}, {255, 255, 255}));
  }
  picture.sprite = red;
  EXPECT_TRUE(Shows({}, kRedPixel));
}

TEST_F(DrawingTest, ClipsOnlyWhatAsksForIt) {
  struct Clipped : Drawable {
    void Draw(Painter& painter) const override {
      // The clip is in screen pixels and leaves the upper right quarter, from the world's origin
      // to (3, 3). The picture reaches two units each way, so (1, -1) is inside it but clipped.
      painter.state.clip = Rect{{180, 180}, {360, 360}};
      painter.Picture(*sprite, {Vec2(-120), Vec2(120)}, kWhite);
      // The painter's state outlives this call: without the reset the red sprite at (-1, -1),
      // drawn next, would be clipped away.
      painter.state.clip.reset();
    }
    SpritePtr sprite;
  };
  Object::Create("Clipped").Add<Clipped>().sprite = red;
  Show(red, {-1, -1, 0});
  EXPECT_TRUE(Shows({1, 1}, kRedPixel));
  EXPECT_TRUE(Shows({1, -1}, {0, 0, 0}));
  EXPECT_TRUE(Shows({-1, -1}, kRedPixel));
}

}  // namespace
}  // namespace tg
