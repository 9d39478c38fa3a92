#include "engine/physics/box_collider.h"
#include "engine/render/drawable.h"
#include "engine/render/view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"
#include "game_test.h"

namespace tg {
namespace {

// Where a toast lands, on every shape of screen: a claim often opens the next popup at once, and a form that refuses
// what was sent stays open.
struct Toasted {
  const char* what;
  std::string save;
  std::string toToast;  // Ends with the tap that toasts.
  const char* window;   // What must stay in sight.
};

// What is drawn of the window, on the screen.
std::vector<Rect> WindowParts(const std::string& window) {
  std::vector<Rect> parts;
  for (Object* root : FindVisible(window)) {
    for (const Drawable* drawable : root->GetAllInChildren<Drawable>()) parts.push_back(ScreenBounds(drawable->Self()));
  }
  return parts;
}

TEST(Toasts, CoverNothingOfTheWindowThatStaysOrFollows) {
  const Toasted cases[] = {
      {"the check-in after offline earnings", "set GameLevel 4\nset LastOnLineTime \"1\"",
       "until RewardPanel\nwait 1\ntap RewardPanel/ReceiveButton", "CheckinPanel/Bg"},
      {"a new prop after offline earnings",
       "set GameLevel 3\nset Prop3Count 0\nset LastOnLineTime \"1\"\n" + kSignedToday,
       "until RewardPanel\nwait 1\ntap RewardPanel/ReceiveButton", "RewardPanel/Bg"},
      {"the wheel after its first spin", "set GameLevel 6\n" + kSignedToday + kNeverAway,
       "until-gone LoadingPanel\ntap BottomNavigationBar/StoreButton\ntap StorePanel/TurntableButton\n"
       "until RewardPanel 8\nwait 0.5\ntap RewardPanel/ReceiveButton",
       "TurntablePanel/Bg"},
      {"the feedback form, sent empty", "set GameLevel 6\n" + kSignedToday + kNeverAway,
       "until-gone LoadingPanel\ntap SettingsButton\ntap SettingsPanel/FeedbackButton\ntap SubmitBtn",
       "FeedBackPanel/VerticalRoot"},
  };
  for (const Vec2& screen : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1536, 2048)}) {
    for (const Toasted& toasted : cases) {
      SCOPED_TRACE(testing::Message() << toasted.what << " on " << screen.x << "x" << screen.y);
      Player player(WithContent({.screenSize = screen}));
      PlayScript(player, toasted.save + "\n" + toasted.toToast);
      bool shown = false, covers = false;
      for (int step = 0; step < 20; ++step) {
        player.Wait(0.1);
        for (const Object* plate : FindVisible("ToastItem/Plate")) {
          shown = true;
          const Rect toast = ScreenBounds(*plate);
          EXPECT_EQ(toast.Intersection({{0, 0}, screen}), toast);
          for (const Rect& part : WindowParts(toasted.window)) covers |= toast.Overlaps(part);
        }
      }
      EXPECT_TRUE(shown);
      EXPECT_FALSE(covers);
      EXPECT_FALSE(WindowParts(toasted.window).empty());
    }
  }
}

// Where a control takes a press, on the screen.
Rect ControlBounds(const Object& control) {
  const auto* box = control.Get<BoxCollider>();
  if (control.InInterface() || !box) return ScreenBounds(control);
  const Rect local{box->offset - box->size * 0.5f, box->offset + box->size * 0.5f};
  return View::Main()->ToScreen().Box(control.World().Box(local));
}

// A toast lies over none of the controls in reach, in a battle or at home, while the window that it came from is open
// and after it has closed.
TEST(Toasts, CoverNoControlInReach) {
  struct Toasting {
    const char* what;
    std::string toToast;
    std::string then;  // Played while it shows.
  };
  const std::string kChestClaimed =
      "set GameLevel 3\nset UnlockBatteryProp 1\n" + kNeverAway +
      "set IsTimePackageUnlocked 1\nset TimePackageCount 1\nset TimePackageOpenTime 1\nuntil HomePanel\nwait 2\n"
      "tap TimePackage/ItemRoot\nuntil RewardPanel\nwait 1\ntap RewardPanel/ReceiveButton";
  // Every page of the bottom bar is open, and the player has no coins.
  const std::string kOnPage = "set GameLevel 10\nset MergeLevel 2\nset IsPraised 1\nset CoinCount \"0\"\n" +
                              kSignedToday + kNeverAway + "until-gone LoadingPanel\ntap BottomNavigationBar/";
  const std::string kClaimed = "\nuntil RewardPanel\nwait 1\ntap RewardPanel/ReceiveButton";
  const std::string kVideo =
      "\nuntil RewardPanel\nwait 1\ntap RewardPanel/VideoButton\nuntil AdCard 1\nuntil-gone AdCard";
  const Toasting cases[] = {
      {"a prop bought in a battle",
       "set GameLevel 3\nset MergeLevel 5\n" + kSignedToday + kNeverAway +
           "set BombPropGuider 1\nset UnlockHealProp 1\nset UnlockBatteryProp 1\nset DiamondCount 400\nset Prop1Count "
           "0\nuntil-gone LoadingPanel\n"
           "tap HomePanel/StartButton\nuntil GamePanel/Prop1/CDMask\nuntil-gone GamePanel/Prop1/CDMask\n"
           "tap GamePanel/Prop1/Button\nuntil ShopPropItem#1/GuideHand 0\ntap ShopPropItem#1/DiamondButton",
       "tap ShopPanel/CloseButton"},
      {"a robot bought on a full board",
       "set GameLevel 6\nset MergeLevel 8\n" + kSignedToday + kNeverAway +
           "set CoinCount \"1000000000\"\nset SlotItemLevels \"8,1,1,1,1,1,1,1,1,1,1,1\"\nuntil-gone LoadingPanel\n"
           "wait 1\ntap MergeRoot/BuyButton",
       ""},
      // Raised by a window at home, which the tap on its button closes or which the player closes while it shows.
      {"a chest's rewards claimed", kChestClaimed, ""},
      {"the tutorial's prop claimed",
       "set GameLevel 4\n" + kSignedToday + kNeverAway + "until RewardPanel\nwait 1\ntap RewardPanel/ReceiveButton",
       ""},
      {"a robot bought in the shop",
       "set GameLevel 6\nset MergeLevel 6\n" + kSignedToday + kNeverAway +
           "set CoinCount \"1000000\"\nuntil-gone LoadingPanel\nwait 1\ntap MergeRoot/ShopButton\n"
           "until ShopRoleItem#2/CoinButton 0\ntap ShopRoleItem#2/CoinButton",
       "tap ShopPanel/CloseButton"},
      // The claim's toast stands still behind the video, and the next one joins it.
      {"income doubled for a video just after a claim",
       kChestClaimed + "\nwait 0.5\ntap HomePanel/DoubleEarningButton\nuntil AdCard 1\nuntil-gone AdCard", ""},
      // On the other pages of the bottom bar.
      {"the store's free diamonds claimed", kOnPage + "StoreButton\ntap DiamondCard/FreeButton" + kClaimed, ""},
      {"the wheel's prize claimed, and the wheel closed",
       kOnPage + "StoreButton\ntap StorePanel/TurntableButton\nuntil RewardPanel 8" + kClaimed,
       "tap TurntablePanel/CloseButton"},
      {"coins for a video, short of a talent",
       kOnPage + "TalentButton\ntap TalentLevel1/TalentAttackItem/Image\nwait 0.3\ntap TalentBubble/BuyButton" + kVideo,
       ""},
      {"a grow pass reward claimed", kOnPage + "PassportButton\ntap Btn_GetFree" + kClaimed, ""},
      {"a pass row out of reach", kOnPage + "PassportButton\ntap Btn_MaskFree#3", ""},
      {"diamonds for a video on the special levels' page",
       kOnPage + "SpecialLevelButton\ntap DiamondRoot/BuyButton" + kVideo, ""},
  };
  for (const Vec2& screen : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1536, 2048)}) {
    for (const std::string language : {"en", "zh"}) {
      for (const Toasting& toasting : cases) {
        SCOPED_TRACE(testing::Message() << toasting.what << " in " << language << " on " << screen.x << "x"
                                        << screen.y);
        Player player(WithContent({.screenSize = screen}));
        PlayScript(player, "set Language \"" + language + "\"\n" + toasting.toToast);
        bool shown = false;
        for (int step = 0; step < 18; ++step) {
          if (step == 5 && !toasting.then.empty()) PlayScript(player, toasting.then);
          for (const Object* plate : FindVisible("ToastItem/Plate")) {
            shown = true;
            // A press goes through a toast, so over a list it hides no more than the rows' own controls.
            const Object* hit = HitTest(ScreenBounds(*plate).Center());
            EXPECT_FALSE(hit && hit->IsWithin(*plate));
            for (const Object* control : ReachableControls()) {
              if (control->Get<ScrollView>()) continue;
              EXPECT_FALSE(ScreenBounds(*plate).Overlaps(ControlBounds(*control))) << control->Path();
            }
          }
          player.Wait(0.1);
        }
        EXPECT_TRUE(shown);
      }
    }
  }
}

}  // namespace
}  // namespace tg
