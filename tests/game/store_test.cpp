#include "engine/ui/canvas.h"
#include "game_test.h"
#include "in_view.h"

namespace tg {
namespace {

// On every shape of screen, the store opens with both of its gifts whole, between the awning and the bottom bar.
TEST(StorePage, OpensWithBothGiftsWhole) {
  for (const Vec2& screen : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1536, 2048)}) {
    for (const std::string language : {"en", "zh"}) {
      SCOPED_TRACE(testing::Message() << language << " on " << screen.x << "x" << screen.y);
      Player player(WithContent({.screenSize = screen}));
      PlayScript(player, "set Language \"" + language + "\"\n" + kSignedToday + kNeverAway +
                             "set GameLevel 6\nuntil-gone LoadingPanel\ntap StoreButton\nwait 1");
      for (const char* card : {"StorePanel/WheelCard", "StorePanel/DiamondCard"}) {
        EXPECT_TRUE(InView(*FindVisible(card).at(0), {{0, 0}, screen}, {"Awning", "TopMenu", "BottomNavigationBar"}))
            << card;
      }
    }
  }
}

}  // namespace
}  // namespace tg
