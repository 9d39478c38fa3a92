/*
 * Drives red dots from a one-second timer that lives from OnEnable to OnDisable and shows whatever
 * the subclass's Check returns. A Check may do more than answer: the sign-in one leaves its
 * reasons in public fields, which HomePanel reads when it opens the check-in panel.
 */
#include "home/navigation/red_points.h"

#include <algorithm>

#include "core/timer/timer.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/animation/animator.h"
#include "engine/scene/binder.h"

namespace tg {
namespace {

bool HasFinishedTask() {
  return std::ranges::any_of(GlobalExcelData::GetTaskConfig(), [](const auto& entry) {
    const TaskConfigExcelItem& task = *entry.second;
    return LocalData::GetTaskProgressCountByType(static_cast<TaskType>(task.Type)) >= task.Count;
  });
}

}  // namespace

void PollingRedPoint::Bind(Binder& bind) { bind.Field("redPoint", redPoint); }

void PollingRedPoint::OnEnable() {
  timerId = Timer::SetInterval(
      *this, 1, [this] { redPoint->SetActive(Check()); }, true);
}

void PollingRedPoint::OnDisable() { Timer::ClearTimer(timerId); }

void CheckinRedPoint::Bind(Binder& bind) {
  PollingRedPoint::Bind(bind);
  bind.Field("includeTask", includeTask);
  bind.Field("includeSign", includeSign);
}

// Both fields are set before they are combined, so a waiting task cannot leave the sign-in field
// stale.
bool CheckinRedPoint::Check() {
  needShowTaskRedPoint = includeTask && HasFinishedTask();
  needShowSignRedPoint = includeSign && CanSignInToday();
  return needShowTaskRedPoint || needShowSignRedPoint;
}

bool TurntableRedPoint::Check() {
  const bool free = HasFreeSpinToday();
  Self().Require<Animator>().SetEnabled(free);
  // Switching the Animator off would leave the object tilted at whatever angle the wobble had
  // reached.
  if (!free) Self().SetLocalRotation(0);
  return free;
}

}  // namespace tg
