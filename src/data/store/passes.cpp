/*
 * Tracks two passes: the grow pass, whose reach is the merge level, and the season pass, whose
 * reach follows from activation points. Each has a free and a purchased track with its own list of
 * claimed levels, and FirstUnclaimed walks both tracks together. StartSeasonPasses saves the end
 * time on which adding points and the over and hide checks depend.
 */
#include "core/values/saturate.h"
#include "data/config/run_options.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "data/season_row.h"
#include "data/store/keys.h"
#include "engine/base/parsing.h"
#include "engine/prefs/prefs.h"
#include "engine/run/run_local.h"

namespace tg {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
// How long a season that has ended is still shown.
constexpr int kSecondsShownAfterEnd = 7 * kSecondsPerDay;

// Only the first entry of each list is in use.
struct Seasons {
  std::vector<DateTime> SeasonStartTimeArr{RunLocal<RunOptions>().seasonStart};
  // In seconds, since it is added to a time stamp: 60 * 86400 = 5184000.
  std::vector<int> SeasonDuringTimeArr{60 * kSecondsPerDay};
};

// The first level up to the one reached where either track has something left to claim.
std::optional<int> FirstUnclaimed(int reached, bool (*isClaimed)(int level, bool isPurchase)) {
  // Levels count from 1, so a reach of 0 finds nothing. If level 1 is claimed on both tracks and
  // level 2 only on the free one, the answer is 2.
  for (int level = 1; level <= reached; ++level) {
    if (!isClaimed(level, false) || !isClaimed(level, true)) return level;
  }
  return std::nullopt;
}

bool IsSeasonSideDone(int level, bool isPurchase) {
  const PassesSeasonConfigExcelItem* row = GlobalExcelData::GetPassesSeasonConfig().Find(level);
  // A free side with no reward counts as done; otherwise it would hold the scan at that level for
  // good. A level without a row is judged by its claim alone.
  return (!isPurchase && row && !HasFreeReward(*row)) || LocalData::IsGetSeasonReward(level, isPurchase);
}

}  // namespace

int LocalData::HasGotPassesGrowRewardLevel() { return Prefs::GetInt(keys::kHasGotPassesGrowRewardLevel); }
void LocalData::SetHasGotPassesGrowRewardLevel(int level) { Prefs::SetInt(keys::kHasGotPassesGrowRewardLevel, level); }

bool LocalData::IsGetGrowReward(int level, bool isPurchase) { return IsGet(keys::GrowReward(isPurchase), level); }
void LocalData::SetGrowReward(int level, bool isPurchase) {
  if (!IsGetGrowReward(level, isPurchase)) SetGet(keys::GrowReward(isPurchase), level);
}

int LocalData::GetCanGetGrowRewardLevel() {
  // With nothing left to claim this is the reached level itself, so only HaveAnyGrowRewardCanGet
  // tells the two cases apart.
  return FirstUnclaimed(MergeLevel(), IsGetGrowReward).value_or(MergeLevel());
}
bool LocalData::HaveAnyGrowRewardCanGet() { return FirstUnclaimed(MergeLevel(), IsGetGrowReward).has_value(); }

bool LocalData::IsGetSeasonReward(int level, bool isPurchase) { return IsGet(keys::SeasonReward(isPurchase), level); }
void LocalData::SetSeasonReward(int level, bool isPurchase) {
  if (!IsGetSeasonReward(level, isPurchase)) SetGet(keys::SeasonReward(isPurchase), level);
}

int LocalData::GetSeasonPassesCurArriveLevel() {
  return ProgressOfSeason(GlobalExcelData::GetAllPassesSeasonConfig(), GetSeasonPassesActivation()).reached;
}

int LocalData::GetCanGetSeasonRewardLevel() {
  const int reached = GetSeasonPassesCurArriveLevel();
  return FirstUnclaimed(reached, IsSeasonSideDone).value_or(reached);
}

bool LocalData::HaveAnySeasonRewardCanGet() {
  return FirstUnclaimed(GetSeasonPassesCurArriveLevel(), IsSeasonSideDone).has_value();
}

int LocalData::GetSeasonPassesActivation() { return Prefs::GetInt(keys::kSeasonPassesActivation); }

void LocalData::AddSeasonPassesActivation(int points) {
  // A missing end time reads as 0 and counts as over, so no points are gathered before a season
  // has been started.
  if (IsSeasonPassesOver()) return;
  Prefs::SetInt(keys::kSeasonPassesActivation, SaturatingAdd(GetSeasonPassesActivation(), points));
}

void LocalData::StartSeasonPasses() {
  const Seasons seasons;
  if (seasons.SeasonStartTimeArr.empty()) return;
  const std::int64_t start = TimeUtils::GetTimeStamp(seasons.SeasonStartTimeArr.front());
  // Before the start nothing is written, and the previous end time stays in force.
  if (TimeUtils::GetTimeStamp() < start) return;

  const std::int64_t end = start + seasons.SeasonDuringTimeArr.front(), stored = GetSeasonPassesEndTime();
  // Progress is cleared only for a new season. With start 1000 and end 1600, a stored 0 or 900
  // clears it; a stored 1600 is this same season, and a stored 1300 is this season with an earlier
  // end, so both keep it.
  if (end > stored && (stored == 0 || stored < start)) {
    Prefs::SetInt(keys::kSeasonPassesActivation, 0);
    Prefs::SetString(keys::SeasonReward(true), "");
    Prefs::SetString(keys::SeasonReward(false), "");
  }
  Prefs::SetString(keys::kSeasonPassesEndTime, std::to_string(end));
}

std::int64_t LocalData::GetSeasonPassesEndTime() {
  return ParseNumber<std::int64_t>(Prefs::GetString(keys::kSeasonPassesEndTime)).value_or(0);
}

bool LocalData::IsSeasonPassesOver() { return TimeUtils::GetTimeStamp() >= GetSeasonPassesEndTime(); }

bool LocalData::IsSeasonPassesShouldHide() {
  // A season is hidden from 604800 seconds after its end.
  return TimeUtils::GetTimeStamp() - kSecondsShownAfterEnd >= GetSeasonPassesEndTime();
}

}  // namespace tg
