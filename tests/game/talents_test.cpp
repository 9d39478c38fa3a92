#include "battle/director/game_manager.h"
#include "battle/units/hero.h"
#include "core/values/number_utils.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/ui/input.h"
#include "game_test.h"
#include "home/talents/talent_rules.h"
#include "in_view.h"
#include "support/tables.h"

namespace tg {
namespace {

// A tree of ten levels. Each attack doubles the base damage for 100k coins; the first crit node costs 50 diamonds.
void UseTenLevels() {
  std::vector<TalentConfigExcelItem> rows;
  for (int level = 1; level <= 10; ++level) {
    rows.push_back({{}, level, 100, 1, "100000", 5, 1, "1000", 1, 1, "1000", level == 1 ? 10 : 0, 2, "50", 0, 0, "0"});
  }
  UseTable<TalentConfigExcelData>(rows);
}

class Talents : public GameTest {
 protected:
  Talents() {
    UseTenLevels();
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

// Whether all of it can be seen: within the list, below the header and the bars at the top, above the footer and the
// bottom bar.
bool InView(const Object& object) {
  return InView(object, ScreenBounds(*FindVisible("TalentPanel/ScrollView").at(0)),
                {"TalentPanel/Header", "TalentPanel/Name", "TalentPanel/Footer", "TopMenu", "BottomNavigationBar"});
}

// The node that the page opens to: the next of the main chain.
std::string NextNode() {
  const int bought = BoughtMainTalents(LocalData::GetAllTalentLevelDatas());
  const char* kinds[] = {"Attack", "Health", "Defense"};
  return "TalentLevel" + std::to_string(bought / 3 + 1) + "/Talent" + kinds[bought % 3] + "Item";
}

void ExpectNodeInView(const std::string& node, const char* when) {
  for (const char* part : {"/Image", "/Tag"}) {
    EXPECT_TRUE(InView(*FindVisible(node + part).at(0))) << node << part << " " << when;
  }
}

void ExpectBubbleInView(const std::string& node) {
  EXPECT_FALSE(FindVisible("TalentBubble/Body").empty()) << node;
  for (const char* part : {"Body", "TitleText", "ValueText", "BuyButton"}) {
    for (const Object* shown : FindVisible(std::string("TalentBubble/") + part)) {
      EXPECT_TRUE(InView(*shown)) << part << " over " << node;
    }
  }
}

// The lowest and the highest node that a press reaches.
std::pair<Object*, Object*> EndsInReach() {
  std::vector<Object*> reached;
  for (const char* kind : {"Attack", "Health", "Defense", "CritDamage", "CritProbability"}) {
    for (Object* image : FindVisible(std::string("Talent") + kind + "Item/Image")) {
      if (ReachPoint(*image)) reached.push_back(image);
    }
  }
  if (reached.empty()) return {nullptr, nullptr};
  const auto [lowest, highest] =
      std::ranges::minmax(reached, {}, [](const Object* image) { return ScreenCenter(*image).y; });
  return {lowest, highest};
}

// The image of a node whose middle lies under the footer while the top of its medal shows, if there is one.
Object* NodeMostlyUnderTheFooter(float footer) {
  for (const char* kind : {"Attack", "Health", "Defense", "CritDamage", "CritProbability"}) {
    for (Object* image : FindVisible(std::string("Talent") + kind + "Item/Image")) {
      if (ScreenCenter(*image).y < footer && ScreenBounds(*image).max.y > footer + 20) return image;
    }
  }
  return nullptr;
}

// On every shape of screen: the tree opens with its next node in view, and that stays in view after a purchase. A
// bubble shows whole wherever it opens: over the lowest rows, over a crit node, and over the highest and lowest node in
// reach wherever the tree has been pulled to. A node opened from the top of its medal over the footer or under the
// header slides into view with its bubble.
TEST(TalentPage, ShowsTheNextNodeAndWholeBubbles) {
  for (const Vec2& screen : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1536, 2048)}) {
    for (const std::string language : {"en", "zh"}) {
      SCOPED_TRACE(testing::Message() << language << " on " << screen.x << "x" << screen.y);
      Player player(WithContent({.screenSize = screen}));
      UseTenLevels();
      const auto play = [&player](const std::string& script) { PlayScript(player, script); };
      play("set Language \"" + language + "\"\n" + kSignedToday + kNeverAway +
           "set GameLevel 7\nset MergeLevel 10\nset CoinCount \"100000000\"\nset DiamondCount 1000\n"
           "until-gone LoadingPanel\ntap TalentButton\nwait 0.5");
      const auto buy = [&](const std::string& node) {
        play("tap " + node + "/Image\nwait 0.5");
        ExpectBubbleInView(node);
        play("tap TalentBubble/BuyButton\nwait 0.5");
      };
      for (int bought = 0; bought < 7; ++bought) {
        ExpectNodeInView(NextNode(), "on opening");
        buy(NextNode());
        ExpectNodeInView(NextNode(), "after a purchase");
        if (bought == 2) buy("TalentLevel1/TalentCritDamageItem");
        play("tap FightButton\ntap TalentButton\nwait 0.5");
      }
      // A finger that comes to rest before it lets go gives the tree no spin.
      const auto pull = [&](float by) {
        const Vec2 middle = screen / 2.0f;
        player.Press(middle);
        player.MoveTo(middle + Vec2(0, by), 20);
        player.Wait(0.3);
        player.Release();
        player.Wait(1);
      };
      const float footer = ScreenBounds(*FindVisible("TalentPanel/Footer").at(0)).max.y;
      pull(footer - ScreenCenter(*EndsInReach().first).y - 50);
      Object* under = NodeMostlyUnderTheFooter(footer);
      ASSERT_TRUE(under);
      player.Press({ScreenCenter(*under).x, footer + 10});
      player.Release();
      player.Wait(0.5);
      ExpectBubbleInView(under->Parent()->Path());
      ExpectNodeInView(under->Parent()->Path(), "opened over the footer");
      player.Tap(*under);
      player.Wait(0.5);
      for (const float by : {0.0f, 450.0f, -300.0f, 700.0f}) {
        if (by != 0) pull(by);
        for (const bool highest : {false, true}) {
          const auto [lowest, high] = EndsInReach();
          ASSERT_TRUE(lowest) << "no node in reach after a pull of " << by;
          Object& end = highest ? *high : *lowest;
          player.Tap(end);
          player.Wait(0.5);
          ExpectBubbleInView(end.Parent()->Path());
          ExpectNodeInView(end.Parent()->Path(), "with its bubble");
          player.Tap(end);
          player.Wait(0.5);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tg
