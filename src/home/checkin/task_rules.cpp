#include "home/checkin/task_rules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/sheets/task_config.h"

namespace tg {

TaskClaim TaskClaim::Of(const TaskConfigExcelItem& task, int counter) {
  const int multiple = counter / task.Count;
  const auto times = [&](std::int64_t amount) {
    return static_cast<int>(std::min<std::int64_t>(amount * multiple, std::numeric_limits<int>::max()));
  };
  return {multiple,
          {RewardType{task.RewardType}, times(task.RewardCount)},
          times(task.PassesActivation),
          counter % task.Count};
}

}  // namespace tg
