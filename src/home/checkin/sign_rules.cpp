/*
 * Keeps the saved sign-in count and date, and turns rows of the sign table into reward lists.
 * BeginSignDay has to run before SignToday on a new day, since SignToday adds one without checking
 * for the end of the cycle.
 */
#include "home/checkin/sign_rules.h"

#include <algorithm>

#include "core/values/time_utils.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "home/rewards/daily_offers.h"

namespace tg {

SignProgress BeginSignDay() {
  const bool signedToday = !CanSignInToday();
  // On the day the 28th sign is made the count stays at 28, so the finished week still shows; the
  // next day it becomes 0.
  if (!signedToday && LocalData::LastSignDays() >= kSignCycleDays) LocalData::SetLastSignDays(0);
  return {std::min(LocalData::LastSignDays(), kSignCycleDays), signedToday};
}

void SignToday() {
  LocalData::SetLastSignDate(TimeUtils::GetDateToday());
  LocalData::SetLastSignDays(LocalData::LastSignDays() + 1);
}

std::vector<RewardData> SignRewards(const SignConfigExcelItem& row) {
  std::vector<RewardData> rewards;
  for (const auto& [type, count] : {std::pair{row.Reward1Type, row.Reward1Count},
                                    {row.Reward2Type, row.Reward2Count},
                                    {row.Reward3Type, row.Reward3Count},
                                    {row.Reward4Type, row.Reward4Count}}) {
    // Skipped pairs leave no gap: if the second is empty, the third becomes the second reward.
    if (type != 0 && count != 0) rewards.emplace_back(RewardType{type}, count);
  }
  return rewards;
}

std::vector<RewardData> SignRewards(int rowId) {
  const SignConfigExcelItem* row = GlobalExcelData::GetSignConfigByDay(rowId);
  return row ? SignRewards(*row) : std::vector<RewardData>{};
}

}  // namespace tg
