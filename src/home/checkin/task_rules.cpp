/*
 * Splits a counter into whole targets and a remainder: 12 against a target of 5 pays twice, with 2
 * left over.
 */
#include "home/checkin/task_rules.h"

#include "core/values/saturate.h"
#include "data/sheets/task_config.h"

namespace tg {

TaskClaim TaskClaim::Of(const TaskConfigExcelItem& task, int counter) {
  const int multiple = counter / task.Count;
  return {multiple,
          {RewardType{task.RewardType}, SaturatingMultiply(task.RewardCount, multiple)},
          SaturatingMultiply(task.PassesActivation, multiple),
          counter % task.Count};
}

}  // namespace tg
