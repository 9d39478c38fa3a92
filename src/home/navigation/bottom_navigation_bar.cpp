/*
 * Runs the five tabs at the bottom of the home screens: it places them, locks some by game level,
 * marks news with a red dot and switches between pages. Each tab handler goes through Select,
 * which brings the bar back, refreshes the locks, restyles all tabs and then lets SwitchTo close
 * the other pages and open the chosen one. InitUI has to run before the bar is shown or a tab is
 * selected, as both use the position and width it measures.
 */
#include "home/navigation/bottom_navigation_bar.h"

#include "battle/level_title.h"
#include "core/panels/ui_manager.h"
#include "core/resources/required.h"
#include "core/timer/timer.h"
#include "data/local_data.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "home/notices/plain_notices.h"
#include "home/page/home_panel.h"
#include "home/passes/pass_rules.h"
#include "home/passes/ui_passes_panel.h"
#include "home/rewards/daily_offers.h"
#include "home/store/store_panel.h"
#include "home/talents/talent_panel.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

constexpr float kTabHeight = 156;
constexpr Vec2 kSelectedGrowth{40, 27};
constexpr Color kLockedTint{0, 0, 0, 0.6f};

// Closes the other pages, and opens this one unless it shows.
void SwitchTo(const std::type_info& page) {
  UIManager& panels = UIManager::Instance();
  // A level can be left before the home page has slid out of its way. That page is as good as closed.
  if (auto* home = panels.GetShowingPanel<HomePanel>(); home && home->IsLeaving()) home->Close();
  // A page that gets a tab must be listed here too, or it would stay open behind the next one.
  for (const std::type_info* other : {&typeid(TalentPanel), &typeid(UISpecialLevelPanel), &typeid(HomePanel),
                                      &typeid(StorePanel), &typeid(UIPassesPanel)}) {
    if (*other != page) panels.ClosePanel(*other);
  }
  // Tapping the tab of the page that already shows leaves that page as it is.
  if (panels.GetShowingPanel(page)) return;
  // Without another page the bar still leads back home; without the home page there is nothing to play.
  PanelBase* opened = panels.OpenPanel(page);
  if (page == typeid(HomePanel)) Required(opened, Template::PathOf("Panels/HomePanel"));
}

}  // namespace

void BottomNavigationBar::Bind(Binder& bind) {
  bind.Field("talentButton", talentButton);
  bind.Field("specialLevelButton", specialLevelButton);
  bind.Field("fightButton", fightButton);
  bind.Field("passportButton", passportButton);
  bind.Field("storeButton", storeButton);
  bind.Field("selectBg", selectBg);
  bind.Handler("ShowTalentPage", &BottomNavigationBar::ShowTalentPage);
  bind.Handler("ShowSpecialLevelPage", &BottomNavigationBar::ShowSpecialLevelPage);
  bind.Handler("ShowFightPage", &BottomNavigationBar::ShowFightPage);
  bind.Handler("ShowPassportPage", &BottomNavigationBar::ShowPassportPage);
  bind.Handler("ShowStorePage", &BottomNavigationBar::ShowStorePage);
}

std::array<Button*, 5> BottomNavigationBar::Tabs() const {
  // The order is the order on screen, from left to right. It is fixed here, so moving a tab within
  // the tree does not change its place.
  return {talentButton, specialLevelButton, fightButton, passportButton, storeButton};
}

void BottomNavigationBar::InitUI() {
  // Measured while the bar is at rest; HideBar and ShowBar both work from this height.
  originPosY = Self().LocalPosition().y;
  normal_width = Self().Size().x / 5;
  int place = -2;
  // Places run from -2 to 2 around the middle tab. A bar 1000 wide gives tabs of 200 at -400,
  // -200, 0, 200 and 400.
  for (Button* tab : Tabs()) tab->Self().SetAnchoredPosition({place++ * normal_width, 0});
  // News can come or go without a tap, so locks and dots are checked every second.
  Timer::SetInterval(*this, 1, &BottomNavigationBar::Refresh, true);
}

void BottomNavigationBar::Refresh() {
  // The special level and fight tabs are missing here, as this bar never locks them.
  RefreshTab(*talentButton, 7, [] { return !LocalData::IsLevelTalentCompleted(LocalData::MergeLevel()); });
  RefreshTab(*passportButton, 9, [] { return LocalData::HaveAnyGrowRewardCanGet() || SeasonAwaitsClaim(); });
  RefreshTab(*storeButton, 4, [] { return HasFreeSpinToday() || HasFreeDiamondsToday(); });
}

void BottomNavigationBar::RefreshTab(Button& tab, int unlockLevel, bool (*hasNews)()) {
  const bool unlocked = LocalData::GameLevel() >= unlockLevel;
  tab.SetEnabled(unlocked);
  tab.Self().Child("Image").Require<Image>().color = unlocked ? kWhite : kLockedTint;
  Object& lockText = tab.Self().Child("Text");
  lockText.Require<Text>().SetText(LevelTitle(unlockLevel));
  lockText.SetActive(!unlocked);
  // The news check is not even called for a locked tab, so a dot never points to a page that
  // cannot be opened.
  tab.Self().Child("RedPoint").SetActive(unlocked && hasNews());
}

// The whole bar is deaf while it is away, whatever the refresh makes of its buttons.
void BottomNavigationBar::HideBar() {
  if (!isShowing) return;
  isShowing = false;
  tween::MoveY(Self(), originPosY - 200, 0.5f);
  Self().Require<CanvasGroup>().ignoresInput = true;
}

void BottomNavigationBar::ShowBar() {
  if (isShowing) return;
  isShowing = true;
  // A hide lasts half a second. If its tween were still running, it would go on pulling the bar
  // down after the position is set below.
  tween::KillAll(Self());
  Self().SetLocalPosition(Vec2(0, originPosY));
  Self().Require<CanvasGroup>().ignoresInput = false;
}

void BottomNavigationBar::Select(Button& selected, std::string_view analyticsName, const std::type_info& page) {
  AnalyticsController::UploadClickHomeButtonEvent(analyticsName);
  ShowBar();
  Refresh();
  for (Button* tab : Tabs()) {
    const bool isSelected = tab == &selected;
    Object& object = tab->Self();
    object.Child("Image").SetActive(!isSelected);
    object.Child("Selected").SetActive(isSelected);
    // Null drops the override, so the tab's own sprite shows again.
    object.Require<Image>().overrideSprite = isSelected ? selectBg : nullptr;
    // With a normal width of 200, the selected tab measures 240 by 183 and the others 200 by 156.
    // Sizes are set from scratch each time, so the growth never adds up.
    object.SetSize(Vec2(normal_width, kTabHeight) + (isSelected ? kSelectedGrowth : Vec2()));
  }
  // The selected tab is wider than its place and overlaps its neighbours, so it goes last among
  // them to be drawn on top.
  selected.Self().MoveLast();
  SwitchTo(page);
}

void BottomNavigationBar::ShowTalentPage() { Select(*talentButton, "天赋", typeid(TalentPanel)); }
void BottomNavigationBar::ShowSpecialLevelPage() {
  Select(*specialLevelButton, "特殊关卡", typeid(UISpecialLevelPanel));
}
void BottomNavigationBar::ShowFightPage() { Select(*fightButton, "合成页", typeid(HomePanel)); }
void BottomNavigationBar::ShowPassportPage() { Select(*passportButton, "通行证", typeid(UIPassesPanel)); }
void BottomNavigationBar::ShowStorePage() { Select(*storeButton, "内购", typeid(StorePanel)); }

}  // namespace tg
