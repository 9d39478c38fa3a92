/*
 * Prepares the home page at every showing and then leads the player through its popups: offline
 * earnings, sign-in, rating and guide. The chain is a routine in which each step waits for its
 * popup to close, and a step with nothing to offer returns at once. Beside it runs the air-drop
 * cycle, which is driven by timers. The once-only flags and the crate odds live in GameManager, so
 * they outlast the page.
 */
#include "home/page/home_panel.h"

#include "battle/director/game_manager.h"
#include "battle/effects/effect_factory.h"
#include "core/events/event_center.h"
#include "core/events/game_event.h"
#include "core/panels/ui_manager.h"
#include "core/sound/audio_manager.h"
#include "core/timer/timer.h"
#include "core/values/number_utils.h"
#include "core/values/time_utils.h"
#include "data/game_constant.h"
#include "data/local_data.h"
#include "engine/base/parsing.h"
#include "engine/run/log.h"
#include "engine/run/random.h"
#include "home/air_drops/air_drop.h"
#include "home/board/economy.h"
#include "home/board/merge_manager.h"
#include "home/board/merge_root.h"
#include "home/checkin/checkin_panel.h"
#include "home/rewards/daily_offers.h"
#include "home/rewards/reward_offers.h"
#include "home/settings/android_praise_panel.h"
#include "home/tutorial/guide_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/native/native_controller.h"
#include "services/sdk_local_data.h"

namespace tg {
namespace {

// 0 when the saved stamp is damaged.
std::int64_t SecondsAway() {
  const auto now = ParseNumber<std::int64_t>(TimeUtils::GetUTCTime());
  const auto then = ParseNumber<std::int64_t>(LocalData::LastOnLineTime());
  // A clock that was set back gives a negative span, as 1000 - 1500 = -500, which goes to
  // PaidOfflineSeconds as it is.
  return now && then && *then >= 0 ? *now - *then : 0;
}

bool AtHome() { return GameManager::Instance().state == GameState::主界面; }

}  // namespace

void HomePanel::SetUp() {
  constexpr bool kOfferFirst = GameConstant::HaveRewardAdWindow();
  speedUpButton->SetActive(kOfferFirst);
  doubleEarningButton->SetActive(!kOfferFirst);
  // This button plays its video without a popup, so its display is reported here; SpeedUpPanel
  // reports its own when it opens.
  if (!kOfferFirst) AnalyticsController::UploadRewardAdEvent(RewardAdEventType::展示按钮, kDoubleEarningPlacement);

  const AudioObject* music = AudioManager::GetCurrentMusic();
  // Music that is already the home track plays on and does not start over.
  if (!music || music->Id() != EnumName(AudioName::首页Bgm)) AudioManager::PlayMusic(AudioName::首页Bgm);
  RefreshPanelText();

  // A timer left from an earlier showing would run beside the new one and bring crates twice as
  // often, so the old cycle ends before CheckAirDrop starts another.
  Timer::ClearTimer(*this);
  RecycleAirDrops();
  CheckAirDrop();

  MergeManager::Instance().mergeRoot = mergeRoot;
  mergeRoot->InitMergeStage();
  EventCenter::Broadcast(GameEvent::更新购买按钮);
  leftRoot->Child("CheckinButton").SetActive(GameManager::Instance().level > 3);
  CheckShowGift();
}

Routine HomePanel::OfferPopups() {
  co_await OfferOfflineEarnings();
  // Waits for the offline popup to be closed, but runs also when there was none.
  MergeManager::Instance().StartUpdateProfitTime();
  co_await OfferSignIn();
  co_await OfferRating();
  ShowGuide();
}

Routine HomePanel::OfferOfflineEarnings() {
  GameManager& director = GameManager::Instance();
  // The exchange comes first, so the flag is used up even on levels 1 and 2; reaching level 3
  // later does not bring the offer back unless the flag is set again.
  if (!std::exchange(director.showOfflinePanelFlag, false) || director.level <= 2) co_return;
  const std::int64_t away = SecondsAway();
  const int paidSeconds = PaidOfflineSeconds(away);
  if (paidSeconds == 0) co_return;
  Log::Info("离线时长：{}秒", away);

  // The popup's journal now owes these coins. It is saved with the stamp, so a kill cannot make the time count twice.
  LocalData::SetLastOnLineTime(TimeUtils::GetUTCTime());
  // An income of 20 a second over 600 paid seconds makes 12000 coins; a running speed-up is not
  // counted in.
  const BigInt coins = MergeManager::Instance().GetTotalCoinProfit() * paidSeconds;
  AnalyticsController::UploadOpenOffLineRewardPanelEvent();
  const Completion closed = ShowRewards({{RewardType::金币, NumberUtils::BigIntegerToShowString(coins)}}, "59");
  co_await closed;
}

Routine HomePanel::OfferSignIn() {
  GameManager& director = GameManager::Instance();
  if (director.level <= 3 || !CanSignInToday() || !director.showSignPanelFlag) co_return;
  // Cleared only after the other tests have passed, unlike the offline flag, so a visit on a low
  // level does not use up the offer.
  director.showSignPanelFlag = false;
  const auto* panel = UIManager::Instance().OpenPanel<CheckinPanel>(true, false);
  AnalyticsController::UploadAutoShowWindowEvent("签到");
  // If the panel did not open there is nothing to wait for, and the chain goes on.
  if (panel) co_await panel->IsClosed();
}

Routine HomePanel::OfferRating() {
  if (GameManager::Instance().level < 8 || SDKLocalData::IsPraised()) co_return;
  if (SDKLocalData::IsNatureUser()) {
    // Nothing is awaited here, so the chain does not stop for the store's dialog.
    NativeController::OpenReview();  // At every entry: the store decides how often it really asks.
  } else if (const auto* panel = UIManager::Instance().OpenPanel<AndroidPraisePanel>()) {
    co_await panel->IsClosed();
  }
}

void HomePanel::ShowGuide() {
  // On levels 1 and 2 no popup can come before the guide, since the earliest of them needs level
  // 3.
  const int level = GameManager::Instance().level;
  if (level == 1) GuideController::ShowLevel1Guide(Self());
  if (level == 2) GuideController::ShowLevel2Guide(Self());
  if (level == 3) GuideController::ShowLevel3Guide();
  if (level == 4) GuideController::ShowLevel4Guide();
}

// CheckAirDrop sets no new timer after dropping a crate, so the cycle goes on only when this is
// called again.
void HomePanel::SetTimeOutCheckAirDrop() {
  Timer::SetTimeout(*this, GameConstant::AirDropRefreshTime(), &HomePanel::CheckAirDrop);
}

// Each small crate makes a big one likelier. The first small one of a visit keeps the player waiting.
void HomePanel::CheckAirDrop() {
  GameManager& director = GameManager::Instance();
  if (director.level < 4 || !AtHome()) return;
  const bool first = std::exchange(firstShowAirDrop, false);
  // The cast keeps the division from dropping the fraction: a count of 3 with a maximum of 10
  // gives 0.3, not 0. A big crate sets the count back to 0.
  const float chance = static_cast<float>(director.airDropProbability) / GameConstant::MaxAirDropProbability;
  if (Random().Value() < chance) {
    director.airDropProbability = 0;
    return EffectFactory::SpawnAirDrop(true, *airDropRoot);
  }
  ++director.airDropProbability;
  const auto dropSmall = [this] {
    // Asked again because the wait may end while the page is sliding away, before OnClose has
    // cleared the timer.
    if (AtHome()) EffectFactory::SpawnAirDrop(false, *airDropRoot);
  };
  if (!first) return dropSmall();
  Timer::SetTimeout(*this, GameConstant::AirDropRefreshTime(), dropSmall);
}

void HomePanel::RecycleAirDrops() {
  for (AirDropBase* crate : airDropRoot->GetAllInChildren<AirDropBase>()) crate->Recycle();
}

}  // namespace tg
