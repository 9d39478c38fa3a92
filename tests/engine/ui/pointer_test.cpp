/*
 * Sends presses, moves and releases to two boxes and checks who hears what. Each box writes its
 * pointer events into one string, and taps that hit no box are written as "world", so order and
 * absence can both be compared. Heard() hands over the string and empties it, which lets a test
 * drop the events that lead up to the part it is about. The last test asks HitTest() directly.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_relay.h"
#include "support/gestures.h"
#include "support/run_test.h"

namespace tg {
namespace {

constexpr Vec2 kA{200, 200}, kB{600, 200}, kNowhere{900, 1500};

class PointerTest : public RunTest {
 protected:
  PointerTest() {
    Input::WorldTapped().Connect(WholeRun(), [this](Vec2) { heard += "world "; });
  }

  Object& Listener(const std::string& name, Vec2 center) {
    auto& relay = MakeBox(canvas, center).Add<PointerRelay>();
    const std::pair<Signal<const PointerEvent&>*, const char*> signals[] = {
        {&relay.onDown, "down"}, {&relay.onUp, "up"},     {&relay.onClick, "click"}, {&relay.onBeginDrag, "begin"},
        {&relay.onDrag, "drag"}, {&relay.onDrop, "drop"}, {&relay.onEndDrag, "end"}};
    for (const auto& [signal, event] : signals) {
      signal->Connect(relay, [this, entry = name + "." + event + " "](const PointerEvent&) { heard += entry; });
    }
    return relay.Self();
  }
  std::string Heard() { return std::exchange(heard, {}); }

  std::string heard;
  // The canvas must be declared before the boxes, since Listener() puts them on it.
  Object& canvas = MakeCanvas();
  Object& a = Listener("a", kA);
  Object& b = Listener("b", kB);
};

TEST_F(PointerTest, TapsAndDragsArriveInOrder) {
  PressAt(kA);
  // A shift of 5 on each axis is still a tap.
  ReleaseAt(kA + 5.0f);
  EXPECT_EQ(Heard(), "a.down a.up a.click ");

  PressAt(kA);
  MoveTo(kB, 2);
  ReleaseAt(kB);
  // The press is given up as soon as the drag begins, so "up" comes before "begin" and there is no
  // click. Each of the two moves is one drag event.
  EXPECT_EQ(Heard(), "a.down a.up a.begin a.drag a.drag b.drop a.end ");

  PressAt(kA);
  ReleaseAt(kNowhere);
  // The release itself is far enough away to begin a drag, and it ends without a drop because
  // nothing lies there.
  EXPECT_EQ(Heard(), "a.down a.up a.begin a.drag a.end ");

  TapAt(kNowhere);
  EXPECT_EQ(Heard(), "world ");
}

TEST_F(PointerTest, ACancelledDragEndsWithoutADrop) {
  const Callback interruptions[] = {[] { CurrentRun().SetFocused(false); }, [&] { a.SetActive(false); }};
  for (const Callback& interrupt : interruptions) {
    PressAt(kA);
    MoveTo(kB);
    Heard();
    interrupt();
    ReleaseAt(kB);
    // The end is told once, by the interruption; the release that follows adds nothing.
    EXPECT_EQ(Heard(), "a.end ");
  }

  // The second interruption switched it off, and it has to be there as a possible target for the
  // drop.
  a.SetActive(true);
  PressAt(kB);
  MoveTo(kA);
  Heard();
  b.Destroy();
  Step();
  ReleaseAt(kA);
  EXPECT_EQ(Heard().find("drop"), std::string::npos);
}

TEST_F(PointerTest, ASecondTapInTheSameFrameMissesWhatTheFirstDestroyed) {
  a.Require<PointerRelay>().onClick.Connect(a, [this](const PointerEvent&) { a.Destroy(); });
  for (int i = 0; i < 2; ++i) {
    Input::QueuePointerDown(kA);
    Input::QueuePointerUp(kA);
  }
  Step();
  // Each tap looks for its target when its turn comes. By the second, `a` is marked as destroyed
  // though the frame is not over, so the tap falls through to the world.
  EXPECT_EQ(Heard(), "a.down a.up a.click world ");
}

TEST_F(PointerTest, HitTestFollowsOrderClippingAndScale) {
  Object& overlay = MakeBox(canvas, ScreenSize() * 0.5f, ScreenSize());
  auto& image = overlay.Add<Image>();
  // The overlay lies on top and covers the screen, but an image lets input through until
  // takesInput is set.
  EXPECT_EQ(HitTest(kA), &a);
  image.takesInput = true;
  EXPECT_EQ(HitTest(kA), &overlay);

  auto& lift = a.Add<Canvas>();
  lift.sortingOrder = 2;
  lift.overrideSorting = true;
  EXPECT_EQ(HitTest(kA), &a);
  EXPECT_EQ(HitTest(kB), &overlay);
  // Without the override the sorting order of 2 has no effect.
  lift.overrideSorting = false;
  EXPECT_EQ(HitTest(kA), &overlay);

  // Flattened to no height, the overlay can no longer be hit, so the checks below see what lies
  // beneath it.
  overlay.SetLocalScale({1, 0});
  EXPECT_EQ(HitTest(kA), &a);

  Object& window = MakeBox(canvas, kB, {50, 50});
  window.Add<ClipRect>();
  b.SetParent(&window, Keep::World);
  EXPECT_EQ(HitTest(kB), &b);
  // The point is still inside `b`, but 60 from the centre of a window that reaches only 25.
  EXPECT_EQ(HitTest(kB + 60.0f), nullptr);
  // Set on the window, it also holds for `b` below it.
  window.Add<CanvasGroup>().ignoresInput = true;
  EXPECT_EQ(HitTest(kB), nullptr);
}

}  // namespace
}  // namespace tg
