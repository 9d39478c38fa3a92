/*
 * Shows the saved chest stock, ticks its countdown once a second and pays out a chest that is
 * opened. ChestStock holds all the state, so the widget redraws from it after each change.
 * Arriving chests come through the collector's listener, which works with or without the widget.
 */
#include "home/chest/time_package.h"

#include <fmt/core.h>

#include "core/events/event_center.h"
#include "core/panels/pop_in.h"
#include "core/panels/ui_manager.h"
#include "core/timer/timer.h"
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "home/chest/chest_stock.h"
#include "home/rewards/reward_offers.h"
#include "services/ads/ads_controller.h"

namespace tg {

void TimePackage::Bind(Binder& bind) {
  bind.Field("itemRoot", itemRoot);
  bind.Field("countText", countText);
  bind.Field("desc", desc);
  bind.Field("adIcon", adIcon);
  bind.Handler("OnClickPackage", &TimePackage::OnClickPackage);
}

void TimePackage::OnCreate() { Timer::SetInterval(*this, 1, &TimePackage::CountDown, true); }

void TimePackage::CountDown() {
  ChestStock::CountDown();
  Draw();
}

void TimePackage::Draw() {
  for (Object* child : Self().Children()) child->SetActive(ChestStock::Unlocked());
  if (!ChestStock::Unlocked()) return;

  const int count = ChestStock::Count(), seconds = ChestStock::SecondsLeft();
  const bool canOpen = ChestStock::Ready();
  countText->SetText(std::to_string(count));
  desc->Self().SetActive(count > 0);
  adIcon->SetActive(count > 0 && !canOpen);
  if (canOpen) {
    desc->SetTerm("7");
  } else {
    // 125 seconds read "02:05".
    desc->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  }
  auto& animator = Self().Require<Animator>();
  // Draw runs every second, so a clip that is already playing is left alone and not started over.
  if (const char* clip = canOpen ? "Shake" : "Idle"; !animator.IsPlaying(clip)) animator.Play(clip);
}

void TimePackage::AddCount() {
  ChestStock::Add();
  Draw();
  Punch(Self());
}

void TimePackage::OnClickPackage() {
  if (ChestStock::Count() == 0) return;
  if (ChestStock::Ready()) return Open();
  AdsController::PlayRewardAd(
      *this, [this] { Open(); }, "开启倒计时宝箱");  // Open the timed chest.
}

void TimePackage::Open() {
  // Open may run some time after the tap, when a video ends, so the stock is checked again as the
  // chest is taken.
  if (!ChestStock::Take()) return;
  Draw();
  ShowRewards({{RewardType::随机道具, 1}, {RewardType::随机道具, 1}, {RewardType::随机金币, 1}});
}

void ChestCollector::OnCreate() {
  EventCenter::AddListener(GameEvent::增加倒计时宝箱, *this, [] {
    // The widget's AddCount stores the chest itself, hence the return: going on would count it
    // twice.
    if (auto* widget = UIManager::Instance().Self().GetInChildren<TimePackage>()) return widget->AddCount();
    ChestStock::Add();
  });
}

}  // namespace tg
