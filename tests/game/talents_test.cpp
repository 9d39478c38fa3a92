#include "battle/director/game_manager.h"
#include "battle/units/hero.h"
#include "core/values/number_utils.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/ui/input.h"
#include "game_test.h"
#include "support/tables.h"

namespace tg {
namespace {

// A tree of ten levels. Each attack doubles the base damage for 100k coins; the first crit node costs 50 diamonds.
class Talents : public GameTest {
 protected:
  Talents() {
    std::vector<TalentConfigExcelItem> rows;
    for (int level = 1; level <= 10; ++level) {
      rows.push_back(
          {{}, level, 100, 1, "100000", 5, 1, "1000", 1, 1, "1000", level == 1 ? 10 : 0, 2, "50", 0, 0, "0"});
    }
    UseTable<TalentConfigExcelData>(rows);
    StartAtHome(R"(set GameLevel 7
set MergeLevel 2
set SlotItemLevels "0,0,0,0,0,0,0,0,0,0,0,0"
set CoinCount "102000"
set DiamondCount 49)");
  }

  void Touch(const std::string& node) { Play("tap " + node + "/Image\nwait 0.3"); }
  void Buy(const std::string& node) {
    Touch(node);
    Play("tap TalentBubble/BuyButton\nwait 0.6");
  }
  // Of coins. The empty board earns too little to change it.
  static BigInt Thousands() { return LocalData::CoinCount() / 1000; }
  static float Scrolled() { return -FindVisible("TalentPanel/Content").at(0)->AnchoredPosition().y; }
};

TEST_F(Talents, AnAttackTalentRaisesTheDamageOfTheNextBattle) {
  const BigInt base = NumberUtils::LocalBigNumParse(GlobalExcelData::GetHeroConfig(2)->Damage);
  EXPECT_EQ(GameManager::Instance().player->damage, base);
  Play("tap TalentButton");
  Buy("TalentLevel1/TalentAttackItem");
  EXPECT_EQ(Thousands(), 2);
  EXPECT_EQ(LocalData::GetTaskProgressCountByType(TaskType::升级x次天赋), 1);

  Play("tap FightButton\ntap HomePanel/StartButton\nuntil GamePanel");
  EXPECT_EQ(GameManager::Instance().player->damage, base * 2);
}

TEST_F(Talents, APurchaseOpensWhatFollowsAndAShortPlayerIsOfferedAVideo) {
  Play("tap TalentButton");
  Touch("TalentLevel1/TalentHealthItem");
  EXPECT_FALSE(Shows("TalentBubble/BuyButton"));
  for (const std::string kind : {"Attack", "Health", "Defense"}) Buy("TalentLevel1/Talent" + kind + "Item");
  EXPECT_EQ(Thousands(), 0);
  EXPECT_EQ(FindVisible("TalentPanel/RedPoint").size(), 2u);
  EXPECT_TRUE(Shows("TalentLevel2/TalentAttackItem/RedPoint"));

  Buy("TalentLevel1/TalentCritDamageItem");
  Play("expect RewardPanel/TitleText Need Diamonds?\ntap RewardPanel/CloseButton");
  EXPECT_EQ(LocalData::DiamondCount(), 49);
  LocalData::AddDiamondCount(1);
  Play("tap TalentBubble/BuyButton\nwait 0.6");
  EXPECT_EQ(LocalData::DiamondCount(), 0);

  // On a screen of 16:9 the fourth row lies under the header, and the player pulls the tree down to it.
  const Vec2 node = ScreenCenter(*FindReachable("TalentLevel1/TalentDefenseItem"));
  player.Press(node);
  player.MoveTo(node - Vec2(0, 300), 20);
  player.Release();
  player.Wait(3);
  Buy("TalentLevel2/TalentAttackItem");
  Play("expect RewardPanel/TitleText Need Coins?");
  EXPECT_EQ(LocalData::GetAllTalentLevelDatas(), (std::map<int, TalentLevelData>{{1, {true, true, true, true}}}));
}

TEST_F(Talents, ADragFromTheBuyButtonScrollsAndBuysNothing) {
  Play("tap TalentButton");
  Touch("TalentLevel1/TalentAttackItem");
  Touch("TalentLevel1/TalentAttackItem");
  EXPECT_FALSE(Shows("TalentBubble"));

  Touch("TalentLevel1/TalentAttackItem");
  const Vec2 button = ScreenCenter(*FindReachable("TalentBubble/BuyButton"));
  player.Press(button);
  player.MoveTo(button - Vec2(0, 300), 20);
  player.Release();
  player.Wait(3);
  EXPECT_FALSE(Shows("TalentBubble"));
  EXPECT_EQ(Thousands(), 102);
  const float dragged = Scrolled();
  EXPECT_GT(dragged, 250);

  Input::QueueWheel(button, 2);
  player.Wait(0.5);
  EXPECT_GT(Scrolled(), dragged);
}

TEST_F(Talents, ThePageReopensAtTheProgressEvenIfItWasLeftMidPurchase) {
  LocalData::SetTalentLevelDataByLevel(1, {true, true, true});
  Play("tap TalentButton");
  Touch("TalentLevel2/TalentAttackItem");
  Play("tap TalentBubble/BuyButton\ntap FightButton\ntap TalentButton\nwait 1");
  EXPECT_NEAR(Scrolled(), 2 * 426, 0.1);
  EXPECT_EQ(FindVisible("TalentPanel/TalentAttackItem").size(), 10u);
  Buy("TalentLevel2/TalentHealthItem");
  EXPECT_EQ(LocalData::GetTalentLevelDataByLevel(2), (TalentLevelData{true, true}));
}

}  // namespace
}  // namespace tg
