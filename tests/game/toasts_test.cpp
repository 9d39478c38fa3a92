#include <algorithm>
#include <map>

#include "engine/physics/box_collider.h"
#include "engine/render/drawable.h"
#include "engine/render/view.h"
#include "engine/run/run.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stacking.h"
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

bool InToast(const Object& object) {
  for (const Object* above = &object; above; above = above->Parent()) {
    if (above->name == "ToastItem") return true;
  }
  return false;
}

// Whether it hides what lies under it: a window's body, or a solid surface that takes the presses, such as a backdrop,
// a page's background or a header that a list passes under.
bool Hides(const Object& object, float alpha) {
  const auto* image = object.Get<Image>();
  const bool solid = image && image->Running() && alpha * image->Alpha() > 0.99f;
  return solid && (image->takesInput || object.name == "Bg");
}

// What is left of the rectangle around the cover, in up to four pieces.
std::vector<Rect> Outside(const Rect& shown, const Rect& cover) {
  if (!shown.Overlaps(cover)) return {shown};
  std::vector<Rect> pieces{
      {shown.min, {shown.max.x, cover.min.y}},
      {{shown.min.x, cover.max.y}, shown.max},
      {{shown.min.x, std::max(shown.min.y, cover.min.y)}, {cover.min.x, std::min(shown.max.y, cover.max.y)}},
      {{cover.max.x, std::max(shown.min.y, cover.min.y)}, {shown.max.x, std::min(shown.max.y, cover.max.y)}}};
  std::erase_if(pieces, [](const Rect& piece) { return piece.Size().x <= 0 || piece.Size().y <= 0; });
  return pieces;
}

// Where the controls and the texts are that are drawn under the toasts, as far as they show. What a window dims counts,
// as the player still reads it.
std::vector<std::pair<const Object*, Rect>> UnderToasts(const std::vector<StackedObject>& stack) {
  std::vector<std::pair<const Object*, Rect>> under;
  for (const StackedObject& entry : stack) {
    const Object& object = *entry.object;
    if (InToast(object)) break;
    const Rect bounds = ScreenBounds(object).Intersection(entry.clip.value_or(Rect{{}, ScreenSize()}));
    if (Hides(object, entry.alpha)) {
      std::vector<std::pair<const Object*, Rect>> left;
      for (const auto& [shown, part] : under) {
        for (const Rect& piece : Outside(part, bounds)) left.emplace_back(shown, piece);
      }
      under = std::move(left);
    }
    const auto* text = object.Get<Text>();
    const auto* handler = object.Get<PointerHandler>();
    const bool words = text && text->Running() && text->Alpha() > 0 && !text->GetText().empty();
    if (entry.alpha <= 0 || !(words || (handler && handler->Running() && !object.Get<ScrollView>()))) continue;
    if (bounds.Size().x > 0 && bounds.Size().y > 0) under.emplace_back(&object, bounds);
  }
  return under;
}

// How strongly a toast's plate is drawn.
float Strength(const std::vector<StackedObject>& stack, const Object& plate) {
  for (const StackedObject& entry : stack) {
    if (entry.object == &plate) return entry.alpha;
  }
  return 0;
}

// A toast lies over none of the controls and none of the texts under it, in a battle or at home, on every frame of its
// life: while the window that it came from is open and after it has closed. It stays where it came, and one that comes
// over another hides it whole.
TEST(Toasts, CoverNoControlInReach) {
  struct Toasting {
    const char* what;
    std::string toToast;
    std::string then;     // Played while it shows.
    bool leaves = false;  // Whether that closes the window that it came over, which sends it away.
  };
  const std::string kChestClaimed =
      "set GameLevel 3\nset UnlockBatteryProp 1\n" + kNeverAway +
      "set IsTimePackageUnlocked 1\nset TimePackageCount 1\nset TimePackageOpenTime 1\nuntil HomePanel\nwait 2\n"
      "tap TimePackage/ItemRoot\nuntil RewardPanel\nwait 1\ntap RewardPanel/ReceiveButton";
  // Every page of the bottom bar is open, and the player has no coins.
  const std::string kOnPage = "set GameLevel 10\nset MergeLevel 2\nset IsPraised 1\nset CoinCount \"0\"\n" +
                              kSignedToday + kNeverAway + "until-gone LoadingPanel\ntap BottomNavigationBar/";
  const std::string kLevelBought = R"({\"attackUnlocked\":true,\"healthUnlocked\":true,\"defenseUnlocked\":true})";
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
       "tap ShopPanel/CloseButton", true},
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
       "tap ShopPanel/CloseButton", true},
      // The claim's toast stands still behind the video, and the next one joins it.
      {"income doubled for a video just after a claim",
       kChestClaimed + "\nwait 0.5\ntap HomePanel/DoubleEarningButton\nuntil AdCard 1\nuntil-gone AdCard", ""},
      // On the other pages of the bottom bar.
      {"the store's free diamonds claimed", kOnPage + "StoreButton\ntap DiamondCard/FreeButton" + kClaimed, ""},
      {"the wheel's prize claimed, and the wheel closed",
       kOnPage + "StoreButton\ntap StorePanel/TurntableButton\nuntil RewardPanel 8" + kClaimed,
       "tap TurntablePanel/CloseButton", true},
      {"coins for a video, short of a talent",
       kOnPage + "TalentButton\ntap TalentLevel1/TalentAttackItem/Image\nwait 0.3\ntap TalentBubble/BuyButton" + kVideo,
       ""},
      // Opened three levels up, where the tree fills the page down to the tabs, and pulled down while the toast shows.
      {"coins for a video, short of a talent, with the tree climbed",
       "set TalentLevelDatas \"[" + kLevelBought + "," + kLevelBought + "," + kLevelBought + "]\"\n" +
           "set GameLevel 10\nset MergeLevel 6\nset IsPraised 1\nset CoinCount \"0\"\n" + kSignedToday + kNeverAway +
           "until-gone LoadingPanel\ntap BottomNavigationBar/TalentButton\ntap "
           "TalentLevel4/TalentAttackItem/Image\nwait 0.3\ntap TalentBubble/BuyButton" +
           kVideo,
       "drag TalentLevel3/TalentHealthItem/Image TalentLevel3/TalentDefenseItem/Image"},
      {"a grow pass reward claimed", kOnPage + "PassportButton\ntap Btn_GetFree" + kClaimed, ""},
      // And the rows pushed up under the headings while the toast shows.
      {"a pass row out of reach", kOnPage + "PassportButton\ntap Btn_MaskFree#3", "drag Btn_MaskFree#3 Btn_Grow"},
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
        std::map<const Object*, Vec2> places;      // Of the toasts showing, where each came.
        std::map<const Object*, float> strengths;  // And how strongly each was drawn on the frame before.
        for (int frame = 0; frame < 130; ++frame) {
          if (frame == 30 && !toasting.then.empty()) PlayScript(player, toasting.then);
          std::vector<Object*> plates = FindVisible("ToastItem/Plate");
          const std::vector<StackedObject> stack = StackInterface();
          std::erase_if(plates, [&](const Object* plate) { return Strength(stack, *plate) <= 0; });
          std::erase_if(places, [&](const auto& entry) {
            const bool gone =
                std::ranges::none_of(plates, [&](const Object* plate) { return plate->Parent() == entry.first; });
            // Where nothing sends it away, it lives until it has faded.
            if (gone && !toasting.leaves) {
              EXPECT_LT(strengths[entry.first], 0.1f) << "gone at frame " << frame;
            }
            return gone;
          });
          for (const Object* plate : plates) {
            shown = true;
            const Rect toast = ScreenBounds(*plate);
            const Vec2 place = ScreenCenter(*plate->Parent());
            EXPECT_EQ(places.try_emplace(plate->Parent(), place).first->second, place) << "frame " << frame;
            strengths[plate->Parent()] = Strength(stack, *plate);
            // A press goes through a toast, so over a list it hides no more than the rows' own controls.
            const Object* hit = HitTest(toast.Center());
            EXPECT_FALSE(hit && hit->IsWithin(*plate));
            // Those of the interface are under the toasts, below.
            for (const BoxCollider* box : Scene::Current().FindAll<BoxCollider>()) {
              const Object& control = box->Self();
              if (!box->Running() || !box->tappable || control.InInterface() || !ReachPoint(control)) continue;
              EXPECT_FALSE(toast.Overlaps(ControlBounds(control))) << control.Path() << ", frame " << frame;
            }
            for (const auto& [object, bounds] : UnderToasts(stack)) {
              EXPECT_FALSE(toast.Overlaps(bounds)) << object->Path() << ", frame " << frame;
            }
          }
          // Toasts at one place read as one line unless the one on top hides those under it whole.
          for (std::size_t upper = 1; upper < plates.size(); ++upper) {
            for (std::size_t lower = 0; lower < upper; ++lower) {
              const Rect top = ScreenBounds(*plates[upper]), under = ScreenBounds(*plates[lower]);
              if (!top.Overlaps(under)) continue;
              EXPECT_EQ(top.Intersection(under), under) << "frame " << frame;
              EXPECT_GT(Strength(stack, *plates[upper]), 0.99f) << "frame " << frame;
            }
          }
          player.Step();
        }
        EXPECT_TRUE(shown);
      }
    }
  }
}

}  // namespace
}  // namespace tg
