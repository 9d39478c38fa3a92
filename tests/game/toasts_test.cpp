#include "engine/render/drawable.h"
#include "engine/ui/canvas.h"
#include "game_test.h"

namespace tg {
namespace {

// Where a toast lands, on every shape of screen: a claim often opens the next popup at once.
struct ClaimThenPopup {
  const char* what;
  std::string save;
  std::string toClaim;  // Ends with the tap on the claim, which toasts.
  const char* popup;
};

// What is drawn of the popup's window, on the screen.
std::vector<Rect> WindowParts(const std::string& popup) {
  std::vector<Rect> parts;
  for (Object* bg : FindVisible(popup + "/Bg")) {
    for (const Drawable* drawable : bg->GetAllInChildren<Drawable>()) parts.push_back(ScreenBounds(drawable->Self()));
  }
  return parts;
}

TEST(Toasts, CoverNothingOfThePopupThatFollowsAClaim) {
  const ClaimThenPopup cases[] = {
      {"the check-in after offline earnings", "set GameLevel 4\nset LastOnLineTime \"1\"",
       "until RewardPanel\nwait 1\ntap RewardPanel/ReceiveButton", "CheckinPanel"},
      {"a new prop after offline earnings",
       "set GameLevel 3\nset Prop3Count 0\nset LastOnLineTime \"1\"\n" + kSignedToday,
       "until RewardPanel\nwait 1\ntap RewardPanel/ReceiveButton", "RewardPanel"},
      {"the wheel after its first spin", "set GameLevel 6\n" + kSignedToday + kNeverAway,
       "until-gone LoadingPanel\ntap BottomNavigationBar/StoreButton\ntap StorePanel/TurntableButton\n"
       "until RewardPanel 8\nwait 0.5\ntap RewardPanel/ReceiveButton",
       "TurntablePanel"},
  };
  for (const Vec2& screen : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1536, 2048)}) {
    for (const ClaimThenPopup& claim : cases) {
      SCOPED_TRACE(testing::Message() << claim.what << " on " << screen.x << "x" << screen.y);
      Player player(WithContent({.screenSize = screen}));
      PlayScript(player, claim.save + "\n" + claim.toClaim);
      bool toasted = false, covers = false;
      for (int step = 0; step < 20; ++step) {
        player.Wait(0.1);
        for (const Object* plate : FindVisible("ToastItem/Plate")) {
          toasted = true;
          const Rect shown = ScreenBounds(*plate);
          EXPECT_EQ(shown.Intersection({{0, 0}, screen}), shown);
          for (const Rect& part : WindowParts(claim.popup)) covers |= shown.Overlaps(part);
        }
      }
      EXPECT_TRUE(toasted);
      EXPECT_FALSE(covers);
      EXPECT_FALSE(WindowParts(claim.popup).empty());
    }
  }
}

}  // namespace
}  // namespace tg
