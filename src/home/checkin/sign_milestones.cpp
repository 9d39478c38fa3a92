/*
 * Sets the milestones along the sign-in bar and pays those that the signed days have reached. The
 * root's Init prepares each milestone before the first Refresh, which needs the rewards stored
 * there. Refresh fills the bar and lets each milestone compare the days with its state in
 * LocalData.
 */
#include "home/checkin/sign_milestones.h"

#include "data/local_data.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "home/checkin/sign_rules.h"
#include "home/rewards/reward_offers.h"

namespace tg {

void CheckinSignRewardItem::Bind(Binder& bind) {
  bind.Field("day", day);
  bind.Field("receivedRoot", receivedRoot);
}

void CheckinSignRewardItem::Init() {
  rewardDatas = SignRewards(day + kMilestoneRowOffset);
  // The anchor is the day's share of the cycle: in a cycle of 28 days, day 7 would stand at 0.25.
  const Vec2 onBar(static_cast<float>(day) / kSignCycleDays, 0.5f);
  Self().SetAnchors(onBar, onBar);
  Self().GetInChildren<Text>()->SetText(std::to_string(day));
}

void CheckinSignRewardItem::Refresh() {
  const bool unlocked = LocalData::LastSignDays() >= day;
  // Has to be read before the state is written, or the state would already be 1 and no reward
  // would show. Once written, it keeps the next Refresh from paying again.
  const bool canReceive = unlocked && LocalData::GetSignRewardStateByDay(day) != 1;
  LocalData::SetSignRewardStateByDay(day, unlocked ? 1 : 0);  // Back to 0 is what arms it for a new cycle.
  receivedRoot->SetActive(unlocked);
  if (canReceive) ShowRewards(rewardDatas);
}

void CheckinSignRewardRoot::Bind(Binder& bind) { bind.Field("fill", fill); }

void CheckinSignRewardRoot::Init() {
  for (CheckinSignRewardItem* milestone : Self().GetAllInChildren<CheckinSignRewardItem>(Search::All))
    milestone->Init();
  Refresh();
}

void CheckinSignRewardRoot::Refresh() {
  fill->fillAmount = std::min(static_cast<float>(LocalData::LastSignDays()) / kSignCycleDays, 1.0f);
  for (CheckinSignRewardItem* milestone : Self().GetAllInChildren<CheckinSignRewardItem>(Search::All))
    milestone->Refresh();
}

}  // namespace tg
