#pragma once

#include "data/reward_data.h"

namespace tg {

struct TaskConfigExcelItem;

// What a task's counter is worth: every whole target is paid at once, and the surplus counts towards the next.
struct TaskClaim {
  static TaskClaim Of(const TaskConfigExcelItem& task, int counter);

  int multiple = 0;
  RewardData reward;
  int seasonPoints = 0, surplus = 0;
};

}  // namespace tg
