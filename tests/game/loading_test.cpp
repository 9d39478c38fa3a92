#include "engine/ui/image.h"
#include "game_test.h"

namespace tg {
namespace {

float LoadingFill() { return FindVisible("LoadingPanel/Bar/Fill").at(0)->Require<Image>().fillAmount; }

// The bar sets off in the first frame, a step of one per cent a frame, and is full no sooner than that allows.
TEST(Loading, TheBarMovesFromTheFirstFrameAndTakesAHundredFrames) {
  Player player(WithContent());
  player.Start();
  player.FinishStarting();
  EXPECT_FLOAT_EQ(LoadingFill(), 0.01f);
  int frames = 1;
  for (float before = LoadingFill(); !FindVisible("LoadingPanel").empty() && frames < 600; ++frames) {
    player.Step();
    if (FindVisible("LoadingPanel").empty()) break;
    EXPECT_LE(LoadingFill() - before, 0.0101f);
    before = LoadingFill();
  }
  EXPECT_GE(frames, 100);
  EXPECT_LT(frames, 600);
}

}  // namespace
}  // namespace tg
