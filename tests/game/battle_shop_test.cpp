#include "core/panels/ui_manager.h"
#include "engine/run/time.h"
#include "game_test.h"
#include "home/shop/shop_panel.h"

namespace tg {
namespace {

class BattleShop : public GameTest {
 protected:
  BattleShop() { StartAtHome("set GameLevel 6\nset MergeLevel 6\nset BombPropGuider 1"); }

  static Object& Window() { return *FindVisible("ShopPanel/Bg").at(0); }
  static Object& PropList() { return Window().Child("PropScrollView"); }
  void OpenProps() {
    UIManager::Instance().OpenPanel<ShopPanel>(ShopPage::道具页);
    Play("wait 1");
  }
};

// In a battle the tabs give their room to the list, which reaches down to where they were; the window stays as it is.
TEST_F(BattleShop, ThePropListTakesTheTabsRoomInABattle) {
  OpenProps();
  const Vec2 windowSize = Window().Size();
  const float listTop = PropList().OffsetMin().y + PropList().Size().y;
  EXPECT_GT(PropList().OffsetMin().y, 100);
  Play("tap ShopPanel/CloseButton\nwait 1\ntap HomePanel/StartButton\nuntil GamePanel\nwait 1");

  OpenProps();
  EXPECT_EQ(Window().Size(), windowSize);
  EXPECT_EQ(PropList().OffsetMin().y, 100);
  EXPECT_EQ(PropList().OffsetMin().y + PropList().Size().y, listTop);
  EXPECT_FALSE(Shows("ShopPanel/ButtonBg"));
  EXPECT_EQ(Time::Scale(), 0);
  Play("tap ShopPanel/CloseButton");
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace tg
