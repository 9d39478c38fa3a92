/*
 * Simulated taps, drags and wheel turns move a column of buttons inside a scroll view, and the
 * tests check where the column comes to rest. Thirty rows of 200 make 6000, the window shows 1000,
 * so the offset at rest runs from 0 at the top to 5000 at the end.
 */
#include "engine/ui/scroll_view.h"

#include "engine/run/time.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "support/gestures.h"
#include "support/run_test.h"

namespace tg {
namespace {

constexpr Vec2 kMiddle{540, 960};

// Thirty buttons of 200 in a window of 1000.
class ScrollViewTest : public RunTest {
 protected:
  ScrollViewTest() {
    // Anchor and pivot both sit at the top edge, so the offset is 0 at the first row and grows as
    // the column moves up.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.Add<ColumnLayout>().fitContent = true;
    for (int i = 0; i < 30; ++i) MakeBox(content, {}).Add<Button>().onClick.Connect(content, [this] { ++clicks; });
    view.content = &content;
    Step();
  }
  float Scrolled() const { return content.AnchoredPosition().y; }

  ScrollView& view = MakeBox(MakeCanvas(), kMiddle, {800, 1000}).Add<ScrollView>();
  Object& content = Object::Create("Content", &view.Self());
  int clicks = 0;
};

TEST_F(ScrollViewTest, AFlickFromAButtonScrollsOnAndDoesNotClick) {
  // The flick has to coast on even while game time stands still.
  Time::SetScale(0);
  TapAt(kMiddle);
  EXPECT_EQ(clicks, 1);

  const Vec2 end = kMiddle + Vec2(0, 300);
  PressAt(kMiddle);
  MoveTo(end, 10);
  EXPECT_NEAR(Scrolled(), 300, 0.1f);
  ReleaseAt(end);
  Wait(4);
  const float rest = Scrolled();
  EXPECT_GT(rest, 600);
  Step();
  EXPECT_EQ(Scrolled(), rest);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, OnlyAFingerStretchesTheEnds) {
  const Vec2 end = kMiddle - Vec2(0, 400);
  PressAt(kMiddle);
  MoveTo(end, 10);
  // The column gives way by less than the 400 that the finger travels, and springs back to 0 after
  // the release.
  EXPECT_LT(Scrolled(), -50);
  EXPECT_GT(Scrolled(), -300);
  ReleaseAt(end);
  Wait(1);
  EXPECT_NEAR(Scrolled(), 0, 0.02f);

  Input::QueueWheel(kMiddle, -100);
  Step();
  // The wheel stops dead at the end, 6000 - 1000, within one step and without a stretch.
  EXPECT_NEAR(Scrolled(), 5000, 0.02f);
  EXPECT_NEAR(view.NormalizedPosition(), 0, 1e-4f);

  // Code may scroll to a row that it has only just added.
  MakeBox(content, {});
  // With 31 rows the end is 6200 - 1000 = 5200, so 9000 is cut to that and not to the old 5000.
  content.SetAnchoredPosition({0, 9000});
  Step();
  EXPECT_NEAR(Scrolled(), 5200, 0.02f);
}

}  // namespace
}  // namespace tg
