#include "engine/render/drawable.h"
#include "engine/ui/canvas.h"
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

}  // namespace
}  // namespace tg
