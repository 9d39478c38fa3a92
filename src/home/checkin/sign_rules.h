#pragma once

#include <vector>

#include "data/reward_data.h"

namespace tg {

struct SignConfigExcelItem;

inline constexpr int kSignCycleDays = 28, kSignWindowDays = 7;
// The sign table keeps a milestone under its day plus this.
inline constexpr int kMilestoneRowOffset = 1000;

// Where the player stands in the sign-in cycle. It moves on one day for each day signed, so missed days cost nothing.
struct SignProgress {
  int Today() const { return signedToday ? days : days + 1; }
  bool IsReceived(int day) const { return day <= days; }
  // The first day of the week that holds today.
  int StartDay() const { return (Today() - 1) / kSignWindowDays * kSignWindowDays + 1; }

  int days = 0;  // Signed in this cycle.
  bool signedToday = false;
};

// The saved progress. A cycle that was finished on an earlier day starts over here, and nowhere else.
SignProgress BeginSignDay();
void SignToday();

// The row's pairs that have both a type and a count.
std::vector<RewardData> SignRewards(const SignConfigExcelItem& row);
std::vector<RewardData> SignRewards(int rowId);

}  // namespace tg
