/*
 * Passes a battle's requests on to the home side: its panels, bottom bar, guides, currency bars,
 * reward popup and air drops. The functions keep no state of their own. Each looks up what it
 * needs when it is called and forwards the request. Panels are named by their type and opened or
 * closed through the UIManager.
 */
#include "battle/home_link.h"

#include "core/panels/ui_manager.h"
#include "core/resources/required.h"
#include "home/air_drops/air_drop.h"
#include "home/loading/loading_panel.h"
#include "home/navigation/bottom_navigation_bar.h"
#include "home/navigation/currency_bars.h"
#include "home/notices/hero_info_panel.h"
#include "home/notices/plain_notices.h"
#include "home/rewards/reward_offers.h"
#include "home/shop/shop_panel.h"
#include "home/tutorial/guide_controller.h"

namespace tg::home_link {

void OpenLoadingScreen() {
  Required(UIManager::Instance().OpenPanel<LoadingPanel>(), Template::PathOf("Panels/LoadingPanel"));
}

void ShowOfflineNotice(bool offline) {
  UIManager& panels = UIManager::Instance();
  // Closing is asked for without a check, while opening is guarded below, so a repeated offline
  // report does not open the notice a second time.
  if (!offline) return panels.ClosePanel<UnlinePanel>();
  if (!panels.IsPanelShowing<UnlinePanel>()) panels.OpenPanel<UnlinePanel>();
}

void ShowFightPage() { BottomNavigationBar::Instance().ShowFightPage(); }

void HideBottomBar() { BottomNavigationBar::Instance().HideBar(); }

void OfferProp(PropType type) {
  // The prop is handed over only if opening gave a panel; otherwise there is nothing to point at
  // and the call ends quietly.
  if (auto* shop = UIManager::Instance().OpenPanel<ShopPanel>(ShopPage::道具页)) shop->SetGuideProp(type);
}

void CloseShop() { UIManager::Instance().ClosePanel<ShopPanel>(); }

// Any state other than 0 counts as done.
bool BombGuideDone() { return GuideController::GetGuideState(GuideType::使用炸弹) != 0; }

void ShowShootGuide(Object& panel) { GuideController::ShowGuide(GuideType::射击按钮, panel); }

void ShowBombGuide(Object& panel) { GuideController::ShowGuide(GuideType::使用炸弹, panel); }

void CompleteFirstLevelGuides() {
  // Marks all three as completed, whether or not they were ever shown.
  for (GuideType guide : {GuideType::进入第一关, GuideType::射击按钮, GuideType::使用炸弹}) {
    GuideController::SetGuideCompleted(guide);
  }
}

Completion PresentRewards(std::vector<RewardData> rewards) { return ShowRewards(std::move(rewards)); }

void ShowLevelLimitNotice() { UIManager::Instance().OpenPanel<LevelLimitPanel>(); }

void ShowHeroInfo() { UIManager::Instance().OpenPanel<HeroInfoPanel>(); }

void ShowLanding(RewardType currency, const BigInt& count) {
  const UIManager& ui = UIManager::Instance();
  // A currency other than these two shows nothing.
  if (currency == RewardType::金币) ui.CoinRoot().Require<CoinRoot>().SpawnCoinFlyText(count);
  if (currency == RewardType::钻石) ui.DiamondRoot().Require<DiamondRoot>().SpawnDiamondFlyText(count);
}

void StartAirDrop(Object& crate) { crate.Require<AirDropBase>().Init(); }

}  // namespace tg::home_link
