/*
 * Shows formatted rewards as pooled cells under a root. Fill first returns the root's old cells,
 * then spawns one per reward and lets Init ask RewardController for the text and picture.
 */
#include "home/rewards/reward_item.h"

#include "core/pools/pool_manager.h"
#include "core/resources/required.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "home/rewards/reward_controller.h"

namespace tg {

void RewardItem::Fill(Object& root, const std::vector<RewardData>& rewards) {
  // Without this, a second Fill would add its cells to the earlier ones.
  Clear(root);
  const TemplatePtr source = RequiredItem("RewardItem");
  for (const RewardData& reward : rewards) {
    PoolManager::Instance().SpawnRow(source, root).Require<RewardItem>().Init(reward);
  }
}

void RewardItem::Clear(Object& root) {
  for (RewardItem* cell : root.GetAllInChildren<RewardItem>()) PoolManager::Instance().Despawn(cell->Self());
}

void RewardItem::Bind(Binder& bind) {
  bind.Field("image", image);
  bind.Field("desc", desc);
}

void RewardItem::Init(const RewardData& reward) {
  rewardData = reward;
  desc->SetText(RewardController::GetRewardText(reward));
  image->sprite = RewardController::GetRewardSprite(reward.type, reward.count);
  image->SetNaturalSize();
  // Cells are reused, so the scale is set for the other types too; otherwise a cell that last
  // showed 去广告 could stay at 0.7.
  image->Self().SetLocalScale(reward.type == RewardType::去广告 ? 0.7f : 1);
}

}  // namespace tg
