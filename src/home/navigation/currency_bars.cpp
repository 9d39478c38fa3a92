/*
 * Keeps the coin and diamond bars in step with the saved data. Each bar draws itself on its first
 * frame and afterwards when its events arrive, so a change shows here once the matching event is
 * broadcast. The coin bar also draws the board's income, which depends on the remaining speed-up
 * time as well. That time runs out without an event this bar listens for, so the bar looks at it
 * every frame.
 */
#include "home/navigation/currency_bars.h"

#include "battle/effects/effect_factory.h"
#include "core/events/event_center.h"
#include "core/events/game_event.h"
#include "core/panels/pop_in.h"
#include "core/values/number_utils.h"
#include "data/local_data.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "home/board/merge_manager.h"
#include "home/rewards/reward_offers.h"
#include "services/native/top_notch.h"

namespace tg {
namespace {

void ShowLanding(RewardType currency, const BigInt& count, Object& icon, Object& flyTextRoot) {
  Punch(icon);
  EffectFactory::SpawnFlyText(currency, count, flyTextRoot, 0.3f);
}

}  // namespace

void CoinRoot::Bind(Binder& bind) {
  bind.Field("coinCountText", coinCountText);
  bind.Field("coinProfitText", coinProfitText);
  bind.Field("coinIcon", coinIcon);
  bind.Field("flyTextRoot", flyTextRoot);
  bind.Handler("OnClickBuyButton", &CoinRoot::OnClickBuyButton);
}

void CoinRoot::OnCreate() {
  MoveBelowNotch(Self());
  EventCenter::AddListener(GameEvent::金币变化, *this, &CoinRoot::DrawCount);
  EventCenter::AddListener(GameEvent::场上合成状态变化, *this, &CoinRoot::DrawProfit);
}

void CoinRoot::OnFirstFrame() {
  DrawCount();
  DrawProfit();
}

// Returns while the flag agrees with the time left, so the text is rebuilt only when a speed-up
// starts or ends. If one is already running when the bar appears, the flag still holds false and
// the first call here corrects it.
void CoinRoot::OnFrame() {
  if (isSpeedUp == (LocalData::SpeedUpTime() > 0)) return;
  isSpeedUp = !isSpeedUp;
  DrawProfit();
}

void CoinRoot::DrawCount() { coinCountText->SetText(NumberUtils::BigIntegerToShowString(LocalData::CoinCount())); }

// The board's total is taken undoubled and doubled here: a total of 50 is drawn as 100 a second
// while the speed-up lasts.
void CoinRoot::DrawProfit() {
  const BigInt profit = MergeManager::Instance().GetTotalCoinProfit() * (isSpeedUp ? 2 : 1);
  coinProfitText->SetText(NumberUtils::BigIntegerToShowString(profit) + "/s");
}

void CoinRoot::SpawnCoinFlyText(const BigInt& count) { ShowLanding(RewardType::金币, count, *coinIcon, *flyTextRoot); }

void CoinRoot::OnClickBuyButton() { OfferCoinsForVideo("补充金币(金币栏)", "60"); }

void DiamondRoot::Bind(Binder& bind) {
  bind.Field("diamondCountText", diamondCountText);
  bind.Field("diamondIcon", diamondIcon);
  bind.Field("flyTextRoot", flyTextRoot);
  bind.Handler("OnClickBuyButton", &DiamondRoot::OnClickBuyButton);
}

void DiamondRoot::OnCreate() {
  MoveBelowNotch(Self());
  EventCenter::AddListener(GameEvent::钻石变化, *this, &DiamondRoot::DrawCount);
}

void DiamondRoot::DrawCount() { diamondCountText->SetText(std::to_string(LocalData::DiamondCount())); }

void DiamondRoot::SpawnDiamondFlyText(const BigInt& count) {
  ShowLanding(RewardType::钻石, count, *diamondIcon, *flyTextRoot);
}

void DiamondRoot::OnClickBuyButton() { OfferDiamondsForVideo("补充钻石(钻石栏)", "61"); }

}  // namespace tg
