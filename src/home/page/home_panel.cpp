/*
 * Wires the home page's controls and takes the page through showing and leaving. OnShow enters the
 * home state, sets the page up and launches the popup chain. A fight leaves through StartGame,
 * which slides the controls away and closes the page when the board is out; a plain Close skips
 * the slide. Both ways end in OnClose, which stops whatever the page still has running.
 */
#include "home/page/home_panel.h"

#include "battle/director/game_manager.h"
#include "battle/level_title.h"
#include "core/events/event_center.h"
#include "core/events/game_event.h"
#include "core/panels/ui_manager.h"
#include "core/timer/timer.h"
#include "data/config/game_config.h"
#include "data/game_constant.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "home/board/merge_manager.h"
#include "home/board/merge_root.h"
#include "home/checkin/checkin_panel.h"
#include "home/debug/gm_panel.h"
#include "home/navigation/red_points.h"
#include "home/notices/low_level_panel.h"
#include "home/notices/speed_up_panel.h"
#include "home/rewards/reward_controller.h"
#include "home/rewards/reward_offers.h"
#include "home/settings/settings_panel.h"
#include "home/shop/shop_panel.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/native/top_notch.h"

namespace tg {
namespace {

// The table keeps a pack as six numbered pairs of columns; the list has them in the same order,
// with the counts still as text.
std::vector<RewardData> RewardsOf(const RewardPackConfigExcelItem& pack) {
  const auto reward = [](int type, const std::string& count) {
    return RewardController::FormatStringCountRewardData(static_cast<RewardType>(type), count);
  };
  return {reward(pack.Reward1Type, pack.Reward1Count), reward(pack.Reward2Type, pack.Reward2Count),
          reward(pack.Reward3Type, pack.Reward3Count), reward(pack.Reward4Type, pack.Reward4Count),
          reward(pack.Reward5Type, pack.Reward5Count), reward(pack.Reward6Type, pack.Reward6Count)};
}

// The distance counts from where the control stands now: from x 100, a distance of -200 ends at
// -100.
void SlideAside(Object& control, float distance) { tween::MoveX(control, control.LocalPosition().x + distance, 0.5f); }

}  // namespace

void HomePanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("airDropRoot", airDropRoot);
  bind.Field("mergeRoot", mergeRoot);
  bind.Field("settingsButton", settingsButton);
  bind.Field("leftRoot", leftRoot);
  bind.Field("rightRoot", rightRoot);
  bind.Field("startButton", startButton);
  bind.Field("speedUpButton", speedUpButton);
  bind.Field("doubleEarningButton", doubleEarningButton);
  bind.Field("timePackage", timePackage);
  bind.Field("levelText", levelText);
  bind.Handler("OnClickStartButton", &HomePanel::OnClickStartButton);
  bind.Handler("OnClickShopButton", &HomePanel::OnClickShopButton);
  bind.Handler("OnClickSpeedUpButton", &HomePanel::OnClickSpeedUpButton);
  bind.Handler("OnClickDoubleEarningButton", &HomePanel::OnClickDoubleEarningButton);
  bind.Handler("OnClickGiftButton", &HomePanel::OnClickGiftButton);
  bind.Handler("OnClickCheckinButtonButton", &HomePanel::OnClickCheckinButtonButton);
  bind.Handler("OnClickSettingsPanel", &HomePanel::OnClickSettingsPanel);
  bind.Handler("OnClickLevelText", &HomePanel::OnClickLevelText);
}

void HomePanel::OnInit() {
  MoveBelowNotch(*settingsButton);
  MoveBelowNotch(levelText->Self());
  EventCenter::AddListener(GameEvent::更新新手礼包按钮, *this, &HomePanel::CheckShowGift);
  EventCenter::AddListener(GameEvent::切换语言, *this, &HomePanel::RefreshPanelText);
}

void HomePanel::OnShow(const PanelArgs&) {
  // Comes before SetUp, whose air-drop check gives up unless the director is in the home state.
  GameManager::Instance().EnterHomePage();
  SetUp();
  Launch(*this, OfferPopups());
}

void HomePanel::OnClose() {
  // The popup chain and the timers stop first, so that neither can open a panel or drop a crate on
  // a page being taken down.
  StopRoutines(*this);
  Timer::ClearTimer(*this);
  RecycleAirDrops();
  mergeRoot->CancelDrag();
  // The manager outlives the page and must not keep pointing at its board; SetUp sets the pointer
  // again at the next showing.
  MergeManager::Instance().mergeRoot = nullptr;
  // After a slide this is the second call for the same visit, as CloseWithAnimation has already
  // made one, so ExitHomePage has to bear being repeated.
  GameManager::Instance().ExitHomePage();
  PanelBase::OnClose();
}

void HomePanel::RefreshPanelText() { levelText->SetText(LevelTitle(GameManager::Instance().level)); }

void HomePanel::CheckShowGift() {
  const int tier = LocalData::GetCurrentRewardPackLevel();
  // Tier 0 means that there is no pack to offer, and its state is then not looked up.
  rightRoot->Child("GiftButton").SetActive(tier != 0 && LocalData::GetRewardPackState(tier) != 1);
}

void HomePanel::OnClickStartButton() {
  const int level = GameManager::Instance().level;
  // The warning covers the first five levels. On level 4 with a best unit of 3 it opens; with unit
  // 4, or on level 6 with any unit, the fight starts at once.
  if (level <= 5 && LocalData::MergeLevel() < level) {
    UIManager::Instance().OpenPanel<LowLevelPanel>();
  } else {
    StartGame();
  }
}

void HomePanel::StartGame() {
  // The page stays alive during its slide, and LowLevelPanel can call this too. Without the test,
  // a second call would start the battle again and count the task twice.
  if (leaving) return;
  GameManager::Instance().StartGame();
  CloseWithAnimation();
  LocalData::AddTaskProgressCountByType(TaskType::进入x次关卡);
}

void HomePanel::CloseWithAnimation() {
  leaving = true;
  Self().Require<CanvasGroup>().ignoresInput = true;
  timePackage->SetActive(false);
  RecycleAirDrops();
  startButton->SetActive(false);
  levelText->Self().SetActive(false);  // The battle shows its own.
  SlideAside(*settingsButton, -200);
  SlideAside(*leftRoot, -200);
  SlideAside(*rightRoot, 200);
  Object& board = mergeRoot->Self();
  // The board's tween is the one that closes the page. The side controls slide for a fixed half
  // second and nothing waits for them, so a shorter PanelTranslateTime would cut them off.
  tween::MoveX(board, -board.Size().x, GameConstant::PanelTranslateTime).Then([this] { Close(); });
  GameManager::Instance().ExitHomePage();
}

void HomePanel::OnClickShopButton() { UIManager::Instance().OpenPanel<ShopPanel>(ShopPage::角色页); }

void HomePanel::OnClickSpeedUpButton() { UIManager::Instance().OpenPanel<SpeedUpPanel>(); }

void HomePanel::OnClickDoubleEarningButton() {
  // The ad is tied to the whole run and not to this page, and GrantSpeedUp uses nothing of the
  // page, so the reward does not depend on the page staying open.
  AdsController::PlayRewardAd(WholeRun(), GrantSpeedUp, kDoubleEarningPlacement);
}

void HomePanel::OnClickGiftButton() {
  const int tier = LocalData::GetCurrentRewardPackLevel();
  // A tier without a row in the table opens no offer.
  if (const RewardPackConfigExcelItem* pack = GlobalExcelData::GetRewardPackConfig(tier)) {
    OfferForVideo(RewardsOf(*pack), tier == 1 ? "4" : "5", fmt::format("开启阶段奖励{}", tier));
  }
}

void HomePanel::OnClickCheckinButtonButton() {
  AnalyticsController::UploadClickHomeButtonEvent("签到和任务");
  // These are the findings of the badge's last check, up to about a second old. The panel takes
  // the sign-in first and the task second, as in OfferSignIn.
  const auto& badge = leftRoot->Child("CheckinButton").Require<CheckinRedPoint>();
  UIManager::Instance().OpenPanel<CheckinPanel>(badge.needShowSignRedPoint, badge.needShowTaskRedPoint);
}

void HomePanel::OnClickSettingsPanel() {
  AnalyticsController::UploadClickHomeButtonEvent("设置");
  UIManager::Instance().OpenPanel<SettingsPanel>();
}

void HomePanel::OnClickLevelText() {
  if (GameConfig::Instance().runMode == RunMode::Debug) UIManager::Instance().OpenPanel<GMPanel>();
}

}  // namespace tg
