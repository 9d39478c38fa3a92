/*
 * Keeps the merge board, the merge level, the buy counts and the last online time as entries in
 * Prefs. The board is one comma list with a number for each slot. Reading and writing both cut or
 * fill it to SlotCount, so a caller may index any slot.
 */
#include "core/values/saturate.h"
#include "data/game_constant.h"
#include "data/game_facts.h"
#include "data/local_data.h"
#include "data/store/comma_list.h"
#include "data/store/keys.h"
#include "engine/prefs/prefs.h"

namespace tg {

int LocalData::MergeLevel() { return Prefs::GetInt(keys::kMergeLevel, 1); }
void LocalData::SetMergeLevel(int level) { Prefs::SetInt(keys::kMergeLevel, level); }

// Missing slots become 0 and surplus ones are dropped: if SlotCount were 4, a saved "3,1" would
// read as 3, 1, 0, 0.
std::vector<int> LocalData::GetSlotItemLevels() {
  std::vector<int> levels = FromCommaList(SavedText(keys::kSlotItemLevels, GameConstant::DefaultStageData()));
  levels.resize(GameConstant::SlotCount);
  return levels;
}

void LocalData::SetSlotItemLevels() {
  // Where there is no board to ask, the saved one must not be taken for empty.
  if (auto levels = RunLocal<GameFacts>().SlotLevels(); !levels.empty()) SetSlotItemLevels(std::move(levels));
}

void LocalData::SetSlotItemLevels(std::vector<int> levels) {
  levels.resize(GameConstant::SlotCount);
  Prefs::SetString(keys::kSlotItemLevels, ToCommaList(levels));
}

int LocalData::GetLevelBuyCount(int level) { return Prefs::GetInt(keys::BuyCount(level)); }
void LocalData::SetLevelBuyCount(int level, int count) { Prefs::SetInt(keys::BuyCount(level), count); }
void LocalData::AddLevelBuyCount(int level) { SetLevelBuyCount(level, SaturatingAdd(GetLevelBuyCount(level), 1)); }

// A missing stamp reads as "0", which still parses as a number.
std::string LocalData::LastOnLineTime() { return Prefs::GetString(keys::kLastOnLineTime, "0"); }
void LocalData::SetLastOnLineTime(std::string_view stamp) { Prefs::SetString(keys::kLastOnLineTime, stamp); }

}  // namespace tg
