#include "arena.h"
#include "battle/director/prop_effects.h"
#include "data/game_constant.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"

namespace tg {
namespace {

// The box in world units around everything that an object and those below it draw in this frame.
class WorldExtent final : public Painter {
 public:
  static std::optional<Rect> Of(const Object& root) {
    WorldExtent painter;
    if (!root.Active()) return std::nullopt;
    for (const Drawable* drawable : root.GetAllInChildren<Drawable>()) {
      if (drawable->Running()) drawable->Paint(painter, {});
    }
    return painter.box;
  }

  static void Grow(std::optional<Rect>& box, const std::optional<Rect>& more) {
    if (!more) return;
    box = box ? Rect{glm::min(box->min, more->min), glm::max(box->max, more->max)} : *more;
  }

  void Quad(const Texture&, const std::array<Corner, 4>& corners) override {
    if (state.alpha <= 0 || std::ranges::all_of(corners, [](const Corner& corner) { return corner.color.a <= 0; })) {
      return;
    }
    for (const Corner& corner : corners) {
      const Vec2 point = state.transform.Point(corner.position);
      Grow(box, Rect{point, point});
    }
  }

 private:
  std::optional<Rect> box;
};

using BombTest = Arena;

// Each of the three strikes bursts in the part of the field that it hits, among the goo, and none of it over the robot,
// whichever robot it is.
TEST_F(BombTest, EachStrikeBurstsInItsOwnZoneAndClearOfTheHero) {
  std::optional<Rect> heroes;
  for (int unitLevel = 1; unitLevel <= GameConstant::MaxMergeLevel(); ++unitLevel) {
    UseHero(unitLevel);
    for (int look = 0; look < 12; ++look) {
      player.Step(5);
      WorldExtent::Grow(heroes, WorldExtent::Of(TheHero().Self()));
    }
  }
  ASSERT_TRUE(heroes);

  Game().UseProp(PropType::炸弹);
  player.Step();
  const Object& bomb = Game().effectRoot->Child("Bomb");
  ASSERT_EQ(bomb.Children().size(), 3u);
  std::optional<Rect> strikes[3];
  for (int frame = 0; frame < 120; ++frame) {
    for (int strike = 0; strike < 3; ++strike)
      WorldExtent::Grow(strikes[strike], WorldExtent::Of(*bomb.Children()[strike]));
    player.Step();
  }
  for (int strike = 1; strike <= 3; ++strike) {
    SCOPED_TRACE(strike);
    const std::optional<Rect>& blast = strikes[strike - 1];
    ASSERT_TRUE(blast);
    EXPECT_TRUE(BombStrikeReaches(strike, blast->min.x));
    EXPECT_TRUE(BombStrikeReaches(strike, blast->max.x));
    EXPECT_FALSE(blast->Overlaps(*heroes));
  }
}

}  // namespace
}  // namespace tg
