/*
 * Fills a grow pass row from its table item and carries out its claims. Buttons depend on the unit
 * level and earlier claims, while the line depends only on how far free claims have gone. After a
 * free claim the panel reloads the list, and the rows on either side of the new stretch animate it
 * during that reload.
 */
#include "home/passes/passes_grow_item.h"

#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "home/passes/ui_passes_panel.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

constexpr float kSegmentSeconds = 0.25f;

void Refill(Image& segment, float delay) {
  segment.fillAmount = 0;
  tween::FillTo(segment, 1, kSegmentSeconds).With(Ease::Linear).After(delay);
}

}  // namespace

// The callback reads the item at the moment of the press, so a reused cell claims for the row it
// now shows.
void PassesGrowItem::Bind(Binder& bind) {
  row.Bind(bind, [this](bool isPurchase) { Claim(isPurchase); });
}

void PassesGrowItem::UpdateContent(const PassesGrowConfigExcelItem& item) {
  data = item;
  // Relies on the table's Ids running from 1 without gaps.
  const bool isLast = data.Id == std::ssize(GlobalExcelData::GetAllPassesGrowConfig());
  row.ShowLevel(data.Id, isLast);
  for (const bool isPurchase : {false, true}) row.Side(isPurchase).ShowReward(RewardOf(data, isPurchase));
  ShowButtons();
  ShowLine(isLast);
}

void PassesGrowItem::ShowButtons() {
  const bool reached = LocalData::MergeLevel() >= data.Id;
  for (const bool isPurchase : {false, true}) {
    row.Side(isPurchase)
        .ShowState(reached, LocalData::IsGetGrowReward(data.Id, isPurchase), CanClaimGrowReward(data.Id, isPurchase));
  }
  row.ShowReach(reached, LocalData::IsGetGrowReward(data.Id, true));
}

void PassesGrowItem::ShowLine(bool isLast) {
  const int claimedUpTo = LocalData::HasGotPassesGrowRewardLevel();
  const bool first = claimedUpTo >= data.Id, second = claimedUpTo > data.Id;
  row.trans_Progress1->SetActive(first);
  row.trans_Progress2->SetActive(second && !isLast);
  row.ShowLine({first ? 1.0f : 0.0f, second ? 1.0f : 0.0f});

  const int justClaimed = Self().GetInParents<UIPassesPanel>()->lastGetGrowFreeItemId;
  // Must follow row.ShowLine, which stops tweens and sets the fills. After claiming level 3, row 2
  // fills its second segment at once and row 3 its first 0.25 seconds later, so the line runs on
  // without a break.
  if (data.Id == justClaimed - 1) Refill(*row.Img_Progress2, 0);
  if (data.Id == justClaimed) Refill(*row.Img_Progress1, kSegmentSeconds);
}

void PassesGrowItem::Claim(bool isPurchase) {
  const int level = data.Id;
  const PassReward reward = RewardOf(data, isPurchase);
  // The claim is saved only if GetReward accepts it, so a unit refused for lack of room can be
  // claimed later.
  if (!CanClaimGrowReward(level, isPurchase) || !UIPassesPanel::GetReward(reward.type, reward.count)) return;
  LocalData::SetGrowReward(level, isPurchase);
  AnalyticsController::GetGrowPassesRewardEvent(level, isPurchase);
  ShowButtons();

  UIPassesPanel& panel = *Self().GetInParents<UIPassesPanel>();
  // Only a free claim moves the line and opens the next level, so only then are the other rows
  // reloaded.
  if (!isPurchase) panel.AdvanceGrowLine(level);
  panel.ShowRedPoints();
}

}  // namespace tg
