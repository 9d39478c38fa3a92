/*
 * Runs the page of daily gifts. OnInit fills in what stays the same, the diamond amount and the
 * wheel's prize pictures, while OnShow sets the two buttons anew and lets the icons appear one by
 * one. Claiming the diamonds saves today's date, refreshes the button and its note, and then shows
 * the reward.
 */
#include "home/store/store_panel.h"

#include <cmath>

#include "core/panels/ui_manager.h"
#include "core/values/time_utils.h"
#include "data/local_data.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "home/rewards/daily_offers.h"
#include "home/rewards/reward_controller.h"
#include "home/rewards/reward_offers.h"
#include "home/wheel/turntable_panel.h"
#include "home/wheel/wheel_rules.h"
#include "services/analytics/analytics_controller.h"
#include "services/native/device_utils.h"

namespace tg {
namespace {

constexpr int kFreeDiamonds = 200;
constexpr float kTopPadding = 310;
constexpr int kIconIntervalMs = 100;

}  // namespace

void StorePanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("scrollView", scrollView);
  bind.Field("turntableButton", turntableButton);
  bind.Field("freeButton", freeButton);
  bind.Field("claimedNote", claimedNote);
  bind.Field("freeAmountText", freeAmountText);
  bind.Field("prizeRoot", prizeRoot);
  bind.Field("obj_AnimArr", obj_AnimArr);
  bind.Handler("OnClickTurntable", &StorePanel::OnClickTurntable);
  bind.Handler("OnBuyFreeDiamond", &StorePanel::OnBuyFreeDiamond);
}

void StorePanel::OnInit() {
  freeAmountText->SetText(RewardController::GetRewardText({RewardType::钻石, kFreeDiamonds}));
  int segment = 0;
  for (const Object* cell : prizeRoot->Children()) {
    // Segments count from 1, so the first child shows prize 1. The order of the cells under
    // prizeRoot therefore decides which picture goes where.
    const RewardData prize = PrizeOf(++segment);
    cell->GetInChildren<Image>()->sprite = RewardController::GetRewardSprite(prize.type, prize.count);
  }
}

void StorePanel::OnShow(const PanelArgs&) {
  FitScreen();
  UpdateTurntableButton();
  UpdateFreeButton();
  // A ShowIcons left over from an earlier opening would switch icons on while the new one is still
  // timing them.
  StopRoutines(*this);
  Launch(*this, ShowIcons());
}

void StorePanel::FitScreen() {
  scrollView->content->Require<ColumnLayout>().padding.top =
      std::nearbyint(DeviceUtils::GetTopBangsHeight()) + kTopPadding;
}

void StorePanel::UpdateTurntableButton() {
  const bool free = HasFreeSpinToday();
  turntableButton->GetInChildren<Text>()->SetTerm(free ? "118" : "136");
  turntableButton->Child("RedPoint").SetActive(free);
}

void StorePanel::UpdateFreeButton() {
  const bool free = HasFreeDiamondsToday();
  freeButton->SetActive(free);
  freeButton->Child("Discount").SetActive(free);
  claimedNote->SetActive(!free);
}

Routine StorePanel::ShowIcons() {
  // All icons are hidden before the first wait, so the first appears after about 100 ms and the
  // third after about 300.
  for (const Handle<Object>& icon : obj_AnimArr) icon->SetActive(false);
  for (const Handle<Object>& icon : obj_AnimArr) {
    co_await Delay(kIconIntervalMs);
    icon->SetActive(true);
  }
}

void StorePanel::OnBuyFreeDiamond() {
  // The date is saved before UpdateFreeButton so that the refresh already sees today's gift as
  // taken.
  LocalData::SetLastFreeDiamondDate(TimeUtils::GetDateToday());
  UpdateFreeButton();
  ShowRewards({{RewardType::钻石, kFreeDiamonds}}, "49", "免费钻石(内购商城)");
}

void StorePanel::OnClickTurntable() {
  AnalyticsController::UploadClickHomeButtonEvent("转盘");
  UIManager::Instance().OpenPanel<TurntablePanel>();
  UpdateTurntableButton();
}

}  // namespace tg
