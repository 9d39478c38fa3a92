/*
 * Keeps the journal of lost rewards, the reward pack states, the task counts and the marks for
 * signing in, the turntable and the free diamonds. Most accessors read or write a single key. The
 * journal is also checked as it is read, and a change of pack state is broadcast.
 */
#include "core/events/event_center.h"
#include "core/values/saturate.h"
#include "data/game_facts.h"
#include "data/local_data.h"
#include "data/store/keys.h"
#include "data/store/mend.h"
#include "engine/prefs/prefs.h"
#include "engine/run/log.h"
#include "engine/run/run_local.h"

namespace tg {

void LocalData::PreSetLostRewardDatas(std::string_view text) { Prefs::SetString(keys::kLostRewardDatas, text); }

std::vector<RewardData> LocalData::GetLostRewardDatas() {
  // A copy of its own, because the entry may be rewritten below while the text is still needed.
  const std::string text = Prefs::GetString(keys::kLostRewardDatas);
  if (text.empty()) return {};
  std::optional<ReadRewards> read = RewardsFromJson(text);
  // A wholly sound journal is returned and its entry left untouched.
  if (read && read->unsound.empty()) return std::move(read->sound);
  // What cannot be granted is kept, as the text of a mended value is.
  KeepDamaged(keys::kLostRewardDatas, text);
  if (!read) {
    Log::Error("Parse LostRewardDatas Error:{}", text);
    return {};
  }
  // The journal keeps only what is granted, so that no later start meets the rest again.
  Log::Warning("The lost rewards {} are not sound and are dropped", read->unsound);
  // This must come before the move below, which would leave nothing to write. An empty list is
  // saved as empty text, so the next read returns early.
  PreSetLostRewardDatas(read->sound.empty() ? "" : ToJson(read->sound));
  return std::move(read->sound);
}

int LocalData::GetCurrentRewardPackLevel() {
  const int level = RunLocal<GameFacts>().CurrentLevel();
  // The first bound is exclusive and the others inclusive: level 3 gives 0, levels 4 and 10 give
  // 1, levels 11 and 20 give 2, and level 21 gives 3.
  return level < 4 ? 0 : level <= 10 ? 1 : level <= 20 ? 2 : 3;
}

int LocalData::GetRewardPackState(int tier) { return Prefs::GetInt(keys::RewardPackState(tier)); }
void LocalData::SetRewardPackState(int tier, int value) {
  Prefs::SetInt(keys::RewardPackState(tier), value);
  // Sent after the write, so a listener that reads the state finds the new value.
  EventCenter::Broadcast(GameEvent::更新新手礼包按钮);
}

int LocalData::GetTaskProgressCountByType(TaskType type) { return Prefs::GetInt(keys::TaskCount(type)); }
void LocalData::SetTaskProgressCountByType(TaskType type, int count) { Prefs::SetInt(keys::TaskCount(type), count); }
void LocalData::AddTaskProgressCountByType(TaskType type) {
  SetTaskProgressCountByType(type, SaturatingAdd(GetTaskProgressCountByType(type), 1));
}

// "0" is the answer until a date has been saved; the turntable and free diamond dates follow the
// same rule.
std::string LocalData::LastSignDate() { return Prefs::GetString(keys::kLastSignDate, "0"); }
void LocalData::SetLastSignDate(std::string_view date) { Prefs::SetString(keys::kLastSignDate, date); }

int LocalData::LastSignDays() { return Prefs::GetInt(keys::kLastSignDays); }
void LocalData::SetLastSignDays(int days) { Prefs::SetInt(keys::kLastSignDays, days); }

int LocalData::GetSignRewardStateByDay(int day) { return Prefs::GetInt(keys::SignRewardState(day)); }
void LocalData::SetSignRewardStateByDay(int day, int state) { Prefs::SetInt(keys::SignRewardState(day), state); }

std::string LocalData::LastTurntableDate() { return Prefs::GetString(keys::kLastTurntableDate, "0"); }
void LocalData::SetLastTurntableDate(std::string_view date) { Prefs::SetString(keys::kLastTurntableDate, date); }

std::string LocalData::LastFreeDiamondDate() { return Prefs::GetString(keys::kLastFreeDiamondDate, "0"); }
void LocalData::SetLastFreeDiamondDate(std::string_view date) { Prefs::SetString(keys::kLastFreeDiamondDate, date); }

}  // namespace tg
