/*
 * Fills the task page with pooled rows on its first enable and pays out the tasks whose counter
 * has reached the target. Each row draws the saved counter of its task type and polls it every
 * frame. A claim pays all whole targets at once and writes the remainder back to that counter,
 * which other rows of the type then pick up.
 */
#include "home/checkin/task_page.h"

#include "battle/director/game_manager.h"
#include "core/pools/pool_manager.h"
#include "core/resources/required.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/scene/binder.h"
#include "engine/text/terms.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "home/checkin/delivery.h"
#include "home/checkin/task_rules.h"
#include "home/rewards/reward_controller.h"
#include "services/analytics/analytics_controller.h"

namespace tg {

void TaskItem::Bind(Binder& bind) {
  bind.Field("rewardIcon", rewardIcon);
  bind.Field("rewardText", rewardText);
  bind.Field("nameText", nameText);
  bind.Field("progressText", progressText);
  bind.Field("progressFillImage", progressFillImage);
  bind.Field("receiveButton", receiveButton);
  bind.Field("unDownText", unDownText);
  bind.Handler("OnClickReceiveButton", &TaskItem::OnClickReceiveButton);
}

void TaskItem::Init(const TaskConfigExcelItem& row) {
  // The row is kept by pointer and read again on a claim, so the table entry must outlive this
  // item.
  config = &row;
  type = TaskType{row.Type};
  completedCount = row.Count;
  rewardIcon->sprite = RewardController::GetRewardSprite(RewardType{row.RewardType}, row.RewardCount);
  rewardText->SetText(fmt::format("x{}", row.RewardCount));
  nameText->SetText(Terms::Format(std::to_string(row.LanguageId), row.Count));
  Refresh();
}

void TaskItem::OnFrame() {
  // Until Init has run there is no task to draw. After that, texts are rebuilt just when the
  // counter has moved.
  if (config && currentCount != LocalData::GetTaskProgressCountByType(type)) Refresh();
}

void TaskItem::Refresh() {
  currentCount = LocalData::GetTaskProgressCountByType(type);
  const bool done = currentCount >= completedCount;
  progressText->SetText(fmt::format("{}/{}", currentCount, completedCount));
  // A counter past its target, such as 7 of 5, shows a full bar; the text still reads "7/5".
  progressFillImage->fillAmount = done ? 1 : static_cast<float>(currentCount) / static_cast<float>(completedCount);
  receiveButton->SetActive(done);
  unDownText->SetActive(!done);
}

void TaskItem::OnClickReceiveButton() {
  // Works from the saved counter and not currentCount, which may be a frame old if another row has
  // just claimed.
  const TaskClaim claim = TaskClaim::Of(*config, LocalData::GetTaskProgressCountByType(type));
  if (claim.multiple <= 0) return;
  DeliverRewards({claim.reward}, rewardIcon->Self().Position());
  const GameManager& director = GameManager::Instance();
  AnalyticsController::UploadReceivedTaskRewardEvent(config->Id, director.level, director.mergeLevel, claim.multiple);
  LocalData::AddSeasonPassesActivation(claim.seasonPoints);
  // With targets 5 and 10 on one type and a counter of 12, claiming the first leaves 2 for both
  // rows.
  LocalData::SetTaskProgressCountByType(type, claim.surplus);
  Refresh();
}

void CheckinTaskRoot::Bind(Binder& bind) { bind.Field("taskContent", taskContent); }

void CheckinTaskRoot::OnEnable() {
  if (std::exchange(inited, true)) return;
  const TemplatePtr source = RequiredItem("TaskItem");
  for (const auto& [id, task] : GlobalExcelData::GetTaskConfig()) {
    PoolManager::Instance().SpawnRow(source, *taskContent).Require<TaskItem>().Init(*task);
  }
}

void CheckinTaskRoot::RecycleRows() {
  // Loops over a copy of the list, so despawning a row cannot disturb the iteration.
  for (Object* row : std::vector(taskContent->Children())) PoolManager::Instance().Despawn(*row);
}

}  // namespace tg
