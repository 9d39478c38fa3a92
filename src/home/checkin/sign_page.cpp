/*
 * Builds the week of the sign-in cycle once, on the first enable, and pays today's leaf when it is
 * tapped. The root settles the milestones, reads the saved progress and hands that snapshot to its
 * leaves. A tap saves the day first and then starts the delivery, which waits for a popup if there
 * is one and ends by refreshing the milestone bar through the root.
 */
#include "home/checkin/sign_page.h"

#include <fmt/format.h>

#include "core/panels/pop_in.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "home/checkin/delivery.h"
#include "home/checkin/sign_milestones.h"
#include "home/rewards/reward_controller.h"
#include "services/analytics/analytics_controller.h"

namespace tg {

void CheckinSignDailyRoot::Bind(Binder& bind) {
  bind.Field("todayRootBg", todayRootBg);
  bind.Field("passedDayRootBg", passedDayRootBg);
  bind.Field("todayDayBg", todayDayBg);
  bind.Field("mat_Sign_Blue", mat_Sign_Blue);
  bind.Field("mat_Sign_Red", mat_Sign_Red);
  bind.Field("Tmp_Day", Tmp_Day);
  bind.Field("rootBg", rootBg);
  bind.Field("dayBg", dayBg);
  bind.Field("mask", mask);
  bind.Handler("OnClick", &CheckinSignDailyRoot::OnClick);
}

Object* CheckinSignDailyRoot::SlotPart(std::string_view name, std::size_t slot) const {
  return Self().Find(fmt::format("{}{}", name, slot + 1));
}

std::size_t CheckinSignDailyRoot::RewardSlots() const {
  // Probes "RewardIcon1", "RewardIcon2" and so on until a name is not found, so a gap in the
  // numbering ends the count.
  std::size_t slots = 0;
  while (SlotPart("RewardIcon", slots)) ++slots;
  return slots;
}

void CheckinSignDailyRoot::Init(int cycleDay, const SignProgress& progress) {
  day = cycleDay;
  isToday = day == progress.Today();
  isReceived = progress.IsReceived(day);
  rewardDatas = SignRewards(day);

  Tmp_Day->SetText(fmt::format("Day{}", day));
  // Rewards beyond the leaf's icons are not drawn here, yet they stay in rewardDatas and are still
  // delivered.
  for (std::size_t slot = 0; slot < std::min(rewardDatas.size(), RewardSlots()); ++slot) {
    const RewardData& reward = rewardDatas[slot];
    SlotPart("RewardIcon", slot)->Require<Image>().sprite =
        RewardController::GetRewardSprite(reward.type, reward.count);
    SlotPart("RewardCount", slot)->Require<Text>().SetText(fmt::format("x{}", reward.count));
  }
  if (isToday) {
    rootBg->sprite = todayRootBg;
    dayBg->sprite = todayDayBg;
    Tmp_Day->outlineColor = mat_Sign_Red;
  }
  Refresh();
}

void CheckinSignDailyRoot::Refresh() {
  // Runs over the lights and not the rewards, so a light without a reward is switched off too.
  for (std::size_t slot = 0; Object* light = SlotPart("Lighting", slot); ++slot) {
    light->SetActive(isToday && !isReceived && slot < rewardDatas.size());
    if (light->ActiveSelf()) TurnLight(*light);
  }
  mask->SetActive(isReceived);
  if (isReceived) {
    rootBg->sprite = passedDayRootBg;
    Tmp_Day->outlineColor = mat_Sign_Blue;
  }
}

void CheckinSignDailyRoot::OnClick() {
  if (!isToday || isReceived) return;
  // Set before anything else, so a second tap while the popup is open stops at the check above.
  isReceived = true;
  Refresh();
  SignToday();
  Launch(*this, Deliver());
  AnalyticsController::GetSignRewardEvent(day);
}

Routine CheckinSignDailyRoot::Deliver() {
  if (const std::optional<Completion> popup = DeliverRewards(rewardDatas, Self().Position())) {
    const Completion closed = *popup;
    co_await closed;
    co_await NextFrame();  // A milestone may need the same popup.
  }
  Self().GetInParents<CheckinSignRoot>()->Refresh();
}

void CheckinSignRoot::Bind(Binder& bind) { bind.Field("rewardRoot", rewardRoot); }

void CheckinSignRoot::OnEnable() {
  if (std::exchange(inited, true)) return;
  // This pays any milestone that is still owed, which a new cycle would forget: a run may have ended on the last day's
  // popup, before that day's milestone had its turn.
  rewardRoot->Init();
  const SignProgress progress = BeginSignDay();
  // Drawn again because BeginSignDay may just have set the saved count back to zero.
  rewardRoot->Refresh();

  const auto dailyRoots = Self().GetAllInChildren<CheckinSignDailyRoot>();
  const int startDay = progress.StartDay();
  // Leaves take consecutive days in the order they are found. With 9 days signed and today still
  // open, Today() is 10, StartDay() is 8 and seven leaves show days 8 to 14.
  for (int i = 0; i < std::ssize(dailyRoots); ++i) dailyRoots[i]->Init(startDay + i, progress);
}

void CheckinSignRoot::Refresh() { rewardRoot->Refresh(); }

}  // namespace tg
