// Every panel, opened for the first time in a run of its own. Its figure is the longest frame, step and draw, from
// the opening until it has come in: a popup starts too small to see, so its first frame is often not its dearest.
// One hiccup of the machine would decide such a figure, so it is the median of three tries.

#include "battle/director/game_manager.h"
#include "battle/panels/back_home_panel.h"
#include "battle/panels/fail_panel.h"
#include "battle/panels/game_panel.h"
#include "battle/panels/win_panel.h"
#include "bench.h"
#include "core/panels/ui_manager.h"
#include "core/singletons/type_name.h"
#include "home/air_drops/air_drop_panel.h"
#include "home/checkin/checkin_panel.h"
#include "home/debug/gm_panel.h"
#include "home/navigation/bottom_navigation_bar.h"
#include "home/notices/hero_info_panel.h"
#include "home/notices/low_level_panel.h"
#include "home/notices/new_merge_panel.h"
#include "home/notices/plain_notices.h"
#include "home/notices/speed_up_panel.h"
#include "home/page/home_panel.h"
#include "home/rewards/reward_offers.h"
#include "home/settings/android_praise_panel.h"
#include "home/settings/feed_back_panel.h"
#include "home/settings/settings_panel.h"
#include "home/shop/shop_panel.h"
#include "home/wheel/turntable_panel.h"
#include "mid_game.h"

namespace tg {
namespace {

// `before` does nothing unless a case sets it, so a panel without a lead-in opens on the screen
// that a fresh MidGame shows.
struct Opening {
  std::string name;
  Callback open;
  Callback before = [] {};  // Leads to the screen that it is opened from.
};

// The type gives the name under which the figure is listed. A panel measured in two states takes
// only `open` from here and is named by hand, or both states would share one name. The parameters
// are captured by value, since the callback runs long after this call has returned.
template <class Panel, class... Args>
Opening Popup(Args... para) {
  return {TypeName(typeid(Panel)), [=] { UIManager::Instance().OpenPanel<Panel>(para...); }};
}

// The bar is looked up when the callback runs, not when it is made: the list of openings is built
// before FramesOf sets up its game.
Callback Tab(void (BottomNavigationBar::*show)()) {
  return [show] { (BottomNavigationBar::Instance().*show)(); };
}

// Needs the home page to be showing. It serves both as the lead-in to the battle popups and as the
// opening that is measured for GamePanel.
void StartLevel() { UIManager::Instance().GetShowingPanel<HomePanel>()->StartGame(); }

Opening After(Callback before, Opening opening) {
  opening.before = std::move(before);
  return opening;
}

// The entries do not depend on their order, as each is opened in a game of its own. HomePanel is
// measured as a return to it, so a level is started first.
std::vector<Opening> Openings() {
  using Bar = BottomNavigationBar;
  return {
      {"HomePanel", [] { GameManager::Instance().GoToHome(); }, StartLevel},
      {"TalentPanel", Tab(&Bar::ShowTalentPage)},
      {"UISpecialLevelPanel", Tab(&Bar::ShowSpecialLevelPage)},
      {"UIPassesPanel", Tab(&Bar::ShowPassportPage)},
      {"StorePanel", Tab(&Bar::ShowStorePage)},
      After(Tab(&Bar::ShowStorePage), Popup<TurntablePanel>()),
      {"ShopPanel.robots", Popup<ShopPanel>(ShopPage::角色页).open},
      {"ShopPanel.props", Popup<ShopPanel>(ShopPage::道具页).open},
      {"RewardPanel", [] { OfferDiamondsForVideo("bench"); }},
      Popup<BigAirDropPanel>(),
      Popup<SmallAirDropPanel>(),
      Popup<HeroInfoPanel>(),
      Popup<LevelLimitPanel>(),
      Popup<LowLevelPanel>(),
      Popup<MergeLimitPanel>(),
      Popup<NewMergePanel>(13),
      Popup<SpeedUpPanel>(),
      Popup<UnlinePanel>(),
      {"CheckinPanel.days", Popup<CheckinPanel>(true, false).open},
      {"CheckinPanel.tasks", Popup<CheckinPanel>(false, true).open},
      Popup<SettingsPanel>(),
      Popup<FeedBackPanel>(),
      Popup<AndroidPraisePanel>(),
      Popup<GMPanel>(),
      {"GamePanel", StartLevel},
      After(StartLevel, Popup<BackHomePanel>()),
      After(StartLevel, Popup<FailPanel>()),
      After(StartLevel, Popup<WinPanel>()),
  };
}

// The game made here lives for one try only, which is what makes every opening a first one.
BothTimings FramesOf(const Opening& opening, Extent extent) {
  MidGame game;
  game.Draw();
  opening.before();
  // The lead-in screen gets 60 steps to settle, and is then drawn once, so that its own first
  // drawing does not count towards the panel.
  for (int i = 0; i < 60; ++i) game.Step();
  game.Draw();

  BothTimings entry;
  // The opening call and the frame after it count as one frame, since a player waits for both
  // together. At an extent of 40, 39 plain frames follow; at 1 the loop below does not run.
  entry.Measure([&] {
    opening.open();
    game.StepAndDraw();
  });
  while (entry.clock.Count() < extent.Of(40, 1)) entry.Measure([&] { game.StepAndDraw(); });
  return entry;
}

}  // namespace

// Reduces in two stages: the worst frame of each try, then the median of the tries. Worst frames
// of 8, 30 and 9 ms make a figure of 9. Clock and processor time are reduced separately, so the
// two may stem from different frames.
Figures BenchPanels(Extent extent) {
  Timings longestFrames, longestWork;
  Figures byPanel;
  for (const Opening& opening : Openings()) {
    BothTimings tries;
    for (int i = 0; i < extent.Of(3, 1); ++i) {
      const BothTimings frames = FramesOf(opening, extent);
      tries.clock.Add(frames.clock.Worst());
      tries.processor.Add(frames.processor.Worst());
    }
    longestFrames.Add(tries.clock.Median());
    longestWork.Add(tries.processor.Median());
    byPanel.emplace_back(opening.name, tries.clock.Median());
  }
  // The summary is taken over the figures of the panels, not over frames, so worst_ms is that of
  // the dearest panel.
  return longestFrames.Summary() + Figures{{"worst_ms", longestFrames.Worst()}, {"cpu_worst_ms", longestWork.Worst()}} +
         byPanel;
}

}  // namespace tg
