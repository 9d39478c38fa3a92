/*
 * Drives a ButtonBase by press, release and elapsed time, and checks the scale and the clicks that
 * come of it. The fixture leaves the object inactive, so a test can set the button's fields before
 * activating it.
 */
#include "core/panels/button_base.h"

#include "engine/run/time.h"
#include "support/gestures.h"
#include "support/run_test.h"

namespace tg {
namespace {

constexpr Vec2 kPlace{500, 500};

class ButtonBaseTest : public RunTest {
 protected:
  ButtonBaseTest() {
    object.SetActive(false);
    object.SetLocalScale(2);
    button = &object.Add<ButtonBase>();
    button->onClick.Connect(object, [this] { ++clicks; });
  }
  // Divides by the base scale of 2, so 0.95 stands for a local scale of 1.9 and the button has to
  // work relative to the object's own scale.
  float ShareAfter(float seconds) {
    Wait(seconds);
    return object.LocalScale().x / 2;
  }

  Object& object = MakeBox(MakeCanvas(), kPlace);
  ButtonBase* button;
  int clicks = 0;
};

TEST_F(ButtonBaseTest, BreathesExceptWhileItIsPressed) {
  button->breath = true;
  object.SetActive(true);
  for (const float share : {1.05f, 1.0f, 0.95f, 1.0f}) EXPECT_NEAR(ShareAfter(0.5f), share, 0.005f);

  PressAt(kPlace);
  EXPECT_FLOAT_EQ(ShareAfter(0.5f), 0.95f);
  ReleaseAt(kPlace);
  EXPECT_NEAR(ShareAfter(0.6f), 1.05f, 0.01f);
}

TEST_F(ButtonBaseTest, GivesWhileTimeStandsAndWhenNotInteractable) {
  object.SetActive(true);
  Time::SetScale(0);
  button->interactable = false;
  PressAt(kPlace);
  EXPECT_FLOAT_EQ(ShareAfter(0.15f), 0.95f);
  ReleaseAt(kPlace);
  EXPECT_FLOAT_EQ(ShareAfter(0.15f), 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonBaseTest, DisabledUnderTheFingerItSpringsBackAndDoesNotClick) {
  object.SetActive(true);
  // This tap is the one click expected at the end, which shows that the listener works before the
  // button is disabled.
  TapAt(kPlace);
  PressAt(kPlace);
  Wait(0.2f);
  button->SetEnabled(false);
  ReleaseAt(kPlace);
  EXPECT_FLOAT_EQ(ShareAfter(0.15f), 1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tg
