#include "core/panels/top_menu.h"
#include "engine/scene/scene.h"
#include "game_test.h"

namespace tg {
namespace {

// The top bar is there from the first frame to the last, and only a screen taller than 9:16 makes it taller.
TEST(TopBar, HoldsTheCurrencyBarsAndGrowsOnTallScreens) {
  for (const auto& [screen, height] :
       {std::pair(Vec2(1080, 1920), 220.0f), {Vec2(1080, 2080), 300}, {Vec2(720, 1600), 340}}) {
    SCOPED_TRACE(screen.y);
    Player player(WithContent({.screenSize = screen}));
    PlayScript(player, "until-gone LoadingPanel\nwait 1");
    const std::vector<TopMenu*> bars = Scene::Current().FindAll<TopMenu>();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->Self().Size(), Vec2(1080, height));
    EXPECT_TRUE(bars[0]->Self().FindBelow("CoinRoot") && bars[0]->Self().FindBelow("DiamondRoot"));
    EXPECT_FALSE(bars[0]->Self().Child("TestBanner").ActiveSelf());
  }
}

}  // namespace
}  // namespace tg
