/*
 * Plays a new player's first level, purchase and merge with the mouse, in the game running as its
 * own process. The fixture first rehearses the same way with a scripted Player in the test's
 * process, and learns each control while the script has it on screen. The test then acts on those
 * controls by path, and takes each step only once a report or a saved value shows that the one
 * before it worked.
 */
#include "playtest/script.h"
#include "program/window_test.h"
#include "support/content.h"

namespace tg {
namespace {

class FirstSteps : public WindowTest {
 protected:
  FirstSteps() {
    Player player(WithContent());
    PlayScript(player, "until FirstStartGuider\nwait 1");
    for (const char* path : {"StartButton", "MergeRoot/BuyButton", "MergeSlotRoot/Slot0", "MergeSlotRoot/Slot1"}) {
      Learn(path);
    }
    PlayScript(player, "tap StartButton\nuntil ShootButtonGuider\nwait 1");
    Learn("GamePanel/ShootButton");
    Learn("GamePanel/Prop1");
    PlayScript(player, R"(hold GamePanel/ShootButton
        until BombPropGuider 120
        tap GamePanel/Prop1
        until WinPanel/SkipButtonRoot 180
        wait 2)");
    Learn("WinPanel/SkipButtonRoot");
  }

  std::function<bool()> Reported(const std::string& text) {
    // Holds the text by value, since the returned check outlives the argument.
    return [this, text] { return game.Reports(text) > 0; };
  }
  std::function<bool()> Done(const std::string& guide) {
    return [this, guide] { return game.Saved(guide) == "1"; };
  }
};

TEST_F(FirstSteps, ANewPlayerWinsTheFirstLevelBuysAndMergesWithTheMouse) {
  game.LaunchToHomePage();
  Insist(
      "the level to start", [&] { Click("StartButton"); }, Reported("\"game_start\""));
  Insist(
      "the shoot guide", [&] { Press("GamePanel/ShootButton"); }, Reported("射击按钮"));
  // The mouse must let go of the shoot button before it can click the bomb.
  Release();
  Insist(
      "the bomb guide", [&] { Click("GamePanel/Prop1"); }, Reported("使用炸弹"));
  Insist(
      "the win", [&] { Press("GamePanel/ShootButton"); }, Reported("\"game_complete\""));
  Release();
  Insist(
      "the way home", [&] { Click("WinPanel/SkipButtonRoot"); }, Reported("\"activity_reward\""));
  Insist(
      "the purchase", [&] { Click("MergeRoot/BuyButton"); }, Done("BuyButtonGuider"));
  Insist(
      "the merge", [&] { Drag("MergeSlotRoot/Slot0", "MergeSlotRoot/Slot1"); }, Done("MergeGuider"));

  EXPECT_EQ(game.process->Quit(), 0);
  EXPECT_EQ(game.process->Output(), "");
  EXPECT_EQ(game.Saved("GameLevel"), "2");
  // The drag empties slot 0 and leaves level 2 in slot 1.
  EXPECT_EQ(game.Saved("SlotItemLevels"), "0,2,0,0,0,0,0,0,0,0,0,0");
}

}  // namespace
}  // namespace tg
