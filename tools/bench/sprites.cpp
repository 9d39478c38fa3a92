// A backdrop and 1,500 moving scene objects, against the same quads in one bare GL call. The two take turns frame by
// frame, so that whatever else the machine is doing slows both alike.

#include "bare_quads.h"
#include "bench.h"
#include "engine/render/page_bands.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/view.h"
#include "engine/run/random.h"
#include "engine/run/run.h"
#include "engine/run/time.h"
#include "engine/scene/object.h"
#include "platform/graphics/offscreen.h"

namespace tg {
namespace {

constexpr int kObjects = 1500, kWarmFrames = 30, kFrames = 600;
constexpr int kPageSide = 2048;
constexpr Vec2 kScreen{1080, 1920}, kBall{96, 96};  // Shown at half size.
constexpr Vec2 kBallCorner{1200, 0};
// Half the visible field in world units, in the same 9:16 shape as the screen: 18 units across
// 1080 pixels are 60 pixels a unit.
constexpr Vec2 kHalfField{9, 16};

class Bouncer final : public Component {
  void OnFrame() override {
    const Vec2 position = Vec2(Self().LocalPosition()) + velocity * Time::Delta();
    for (const int axis : {0, 1}) {
      // The new sign is set against the side the ball is on, not just flipped. A ball at x = 9.2
      // that is still outside a frame later keeps flying inwards, where a flip would turn it out
      // again.
      if (std::abs(position[axis]) > kHalfField[axis]) velocity[axis] = -std::copysign(velocity[axis], position[axis]);
    }
    Self().SetLocalPosition(position);
  }

  Vec2 velocity = Rotated({4, 0}, Random().Range(0, 360));
};

// An atlas page with an opaque backdrop on its left and a ball beside it.
AssetPtr<Texture> MakePage() {
  Pixels pixels{kPageSide, kPageSide};
  for (int y = 0; y < kPageSide; ++y) {
    for (int x = 0; x < kPageSide; ++x) {
      // The backdrop fills the columns below 1080, and the ball is a disc of radius 48 around
      // (1248, 48). All else has alpha 0.
      const bool covered = x < kScreen.x || Distance(Vec2(x, y), kBallCorner + kBall / 2.0f) < kBall.x / 2;
      for (const int channel : {x, y, 128, covered ? 255 : 0}) pixels.rgba.push_back(channel);
    }
  }
  auto page = std::make_shared<Texture>();
  page->packed = PackPage(pixels.width, pixels.rgba);
  return page;
}

SpritePtr MakeSprite(AssetPtr<Texture> page, Vec2 topLeft, Vec2 size) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::move(page);
  // Image rows run downwards, so the first corner, the lower left, has the greater v. The ball
  // spans (1200, 96) to (1296, 0), which is (0.586, 0.047) to (0.633, 0) on the page.
  sprite->uv = {(topLeft + Vec2(0, size.y)) / Vec2(kPageSide), (topLeft + Vec2(size.x, 0)) / Vec2(kPageSide)};
  sprite->size = size;
  sprite->pivot = Vec2(0.5f);
  return sprite;
}

// All sprites share one page, as the bare quads do. The backdrop comes first in the list, so the
// bare quads are added with it beneath the balls. It needs a run to be under way, since it creates
// scene objects.
std::vector<SpriteRenderer*> BuildScene() {
  Object::Create("View").Add<View>();
  const AssetPtr<Texture> page = MakePage();
  std::vector<SpriteRenderer*> pictures{&Object::Create("Backdrop").Add<SpriteRenderer>()};
  pictures[0]->sprite = MakeSprite(page, {}, kScreen);
  const SpritePtr ball = MakeSprite(page, kBallCorner, kBall);
  for (int i = 0; i < kObjects; ++i) {
    Object& object = Object::Create("Ball");
    object.SetLocalPosition(Vec2{Random().Range(-1, 1), Random().Range(-1, 1)} * kHalfField);
    object.Add<Bouncer>();
    pictures.emplace_back(&object.Add<SpriteRenderer>())->sprite = ball;
  }
  return pictures;
}

}  // namespace

Figures BenchSprites(Extent extent) {
  // Half the layout size, so a ball of 96 covers 48 pixels.
  Offscreen offscreen(kScreen / 2.0f);
  Run run({.screenSize = kScreen});
  const std::vector<SpriteRenderer*> pictures = BuildScene();
  BareQuads bareQuads;

  Timings engine, bare;
  int drawCalls = 0;
  for (int frame = -kWarmFrames; frame < extent.Of(kFrames, 2); ++frame) {
    // Frames -30 to -1 only warm things up. Both timings are emptied together here, so they cover
    // the same frames.
    if (frame == 0) engine = bare = {};
    engine.Measure([&] {
      run.Step();
      drawCalls = offscreen.Draw();
    });
    // Copying the quads stays outside both measurements: the bare figure holds nothing but the
    // drawing.
    for (const SpriteRenderer* picture : pictures) {
      // Turns world units into the -1 to 1 range of GL. That range is 2 wide, so size over screen
      // is already half a quad's width. A ball at x = 4.5 has its middle at 0.5 and reaches 96 /
      // 1080 = 0.089 to either side; the backdrop comes out as exactly -1 to 1.
      const Vec2 middle = picture->Self().World().origin / kHalfField, half = picture->sprite->size / kScreen;
      bareQuads.Add({middle - half, middle + half}, picture->sprite->uv);
    }
    bare.Measure([&] { bareQuads.Draw(); });
  }

  return engine.Summary() + Figures{{"bare_median_ms", bare.Median()},
                                    {"ratio", engine.Median() / bare.Median()},
                                    {"draw_calls", drawCalls}};
}

}  // namespace tg
