/*
 * Shows two toasts in each of two rounds and checks that they appear, have the right height and
 * vanish, with game time stopped throughout.
 */
#include "core/panels/toast.h"

#include "app/components.h"
#include "core/resources/resource_loader_config.h"
#include "engine/run/time.h"
#include "engine/ui/canvas.h"
#include "support/content.h"
#include "support/gestures.h"
#include "support/run_test.h"

namespace tg {
namespace {

using ToastTest = RunTest;

TEST_F(ToastTest, ToastsComeAndGoWhileTimeStandsAndAreUsedAgain) {
  Restart(WithContent({.screenSize = {540, 960}}));
  RegisterComponents();
  ResourceLoaderConfig::Instance().IsEditorLoadAsset = false;
  auto& toasts = MakeCanvas().Add<ToastManager>();
  // At scale 0 scaled time stands still, so the toasts can only come and go on unscaled time.
  Time::SetScale(0);

  // The second round must again find exactly two texts, with none left from the first.
  for (int round = 0; round < 2; ++round) {
    toasts.ShowToast("one");
    toasts.ShowToast("two");
    Wait(1);
    const std::vector<Text*> shown = toasts.Self().GetAllInChildren<Text>();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->GetText(), "two");
    EXPECT_NEAR(ScreenBounds(*shown[1]->Self().Parent()).Size().y, 36, 0.1f);
    Wait(1);
    EXPECT_EQ(toasts.Self().GetInChildren<Text>(), nullptr);
  }
}

}  // namespace
}  // namespace tg
