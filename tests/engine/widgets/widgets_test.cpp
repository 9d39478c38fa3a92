/*
 * Widgets are built from YAML templates and judged by their effect: the quads that a health bar
 * paints, and the shake and flash that feedback players cause. The bar is painted into a recording
 * painter, which gives the right edge of its fill. Waits just short of and just past a duration
 * pin down when each effect ends.
 */
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/view.h"
#include "engine/run/time.h"
#include "engine/widgets/bars.h"
#include "engine/widgets/feedback_player.h"
#include "support/content.h"
#include "support/run_test.h"
#include "support/templates.h"

namespace tg {
namespace {

class WidgetsTest : public RunTest {
 protected:
  WidgetsTest() : RunTest(WithContent()) {
    // The templates below name their components by these strings, so the registration has to come
    // before the first of them is built.
    Register<HealthBar>("HealthBar");
    Register<FeedbackPlayer>("FeedbackPlayer");
    Register<SpriteRenderer>("SpriteRenderer");
  }

  template <class T>
  static T& Make(const std::string& yaml) {
    return TemplateOf(yaml).Instantiate().Require<T>();
  }
};

// How far to the right of a bar's middle its red reaches.
struct RedEdge final : Painter {
  static float Of(const UnitBar& bar) {
    RedEdge painter;
    bar.Paint(painter, {});
    return painter.edge;
  }
  void Quad(const Texture&, const std::array<Corner, 4>& corners) override {
    // The fill is pure red, so a green of 0 tells its quads from those of the back. If none is
    // painted, the edge stays at kNone.
    if (corners[2].color.g == 0) edge = std::max(edge, corners[2].position.x);
  }

  static constexpr float kNone = -1000;
  float edge = kNone;
};

TEST_F(WidgetsTest, ABarShowsItsShareForItsDisplayTime) {
  auto& bar = Make<HealthBar>(R"(components:
  HealthBar: {backSprite: Ui/card, fillSprite: Ui/card, barColor: "#ff0000", barSize: [212, 24], displayTime: 1})");
  bar.UpdateBar(50, 0, 100, false);
  EXPECT_EQ(RedEdge::Of(bar), RedEdge::kNone);

  // The full fill runs from -100 to 100. 75 of 0 to 100 gives -100 + 0.75 * 200 = 50, and 15
  // between 10 and 30 is a quarter, so -50. 500 is held at the full bar, while a negative value or
  // an empty range paints no red.
  const std::array<float, 4> cases[] = {
      {75, 0, 100, 50}, {15, 10, 30, -50}, {500, 0, 100, 100}, {-5, 0, 100, RedEdge::kNone}, {0, 0, 0, RedEdge::kNone}};
  for (const auto& [value, min, max, edge] : cases) {
    bar.UpdateBar(value, min, max, true, true);
    EXPECT_NEAR(RedEdge::Of(bar), edge, 0.01f) << value;
  }
  Wait(0.9f);
  EXPECT_TRUE(bar.Visible());
  Wait(0.2f);
  EXPECT_FALSE(bar.Visible());

  bar.UpdateBar(1, 0, 100, true);
  bar.Initialize();
  EXPECT_FALSE(bar.Visible());
  EXPECT_EQ(bar.Fill(), 1);
}

TEST_F(WidgetsTest, ANudgeDoesNotCutAQuakeShortAndAllComesToRestInAPause) {
  const View& view = Object::Create("View").Add<View>();
  auto& nudge = Make<FeedbackPlayer>("components: {FeedbackPlayer: {shake: 0.1}}");
  auto& quake = Make<FeedbackPlayer>(R"(components: {FeedbackPlayer: {shake: 2, seconds: 1, flash: Flash}}
Flash: {components: {SpriteRenderer: {enabled: false}}})");
  const Drawable& flash = quake.Self().Child("Flash").Require<Drawable>();
  Time::SetScale(0);

  quake.Play();
  Wait(0.9f);
  // The second quake starts at 0.9 and lasts until 1.9. The check at 1.1 therefore falls after the
  // end of the first one, and a length above 1 shows that the nudge of 0.1 has not replaced the
  // shake of 2.
  quake.Play();
  nudge.Play();
  Wait(0.2f);
  EXPECT_GT(Length(view.shakeOffset), 1);
  EXPECT_TRUE(flash.Running()) << "the end of the first flash ended the second";
  Wait(1);
  EXPECT_EQ(view.shakeOffset, Vec2());
  EXPECT_FALSE(flash.Running());

  // A finished quake must not go on outranking weaker shakes.
  nudge.Play();
  Step();
  EXPECT_GT(Length(view.shakeOffset), 0);
}

}  // namespace
}  // namespace tg
