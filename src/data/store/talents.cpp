/*
 * Keeps the bought talents as one JSON list, where the first record is level 1. Readers share a
 * parsed copy that is held beside its text. A setter only writes new text, and the next read sees
 * the difference and parses again.
 */
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "data/store/comma_list.h"
#include "data/store/keys.h"
#include "engine/prefs/prefs.h"
#include "engine/run/run_local.h"

namespace tg {
namespace {

// The talent screen asks once for every node, so the text is parsed only when it has changed.
const std::vector<TalentLevelData>& SavedTalents() {
  struct LastParsed {
    std::string text;
    std::vector<TalentLevelData> levels;
  };
  LastParsed& last = RunLocal<LastParsed>();
  if (const std::string_view text = SavedText(keys::kTalentLevelDatas); text != last.text) {
    last = {std::string(text), TalentsFromJson(text).levels};
  }
  return last.levels;
}

}  // namespace

std::map<int, TalentLevelData> LocalData::GetAllTalentLevelDatas() {
  std::map<int, TalentLevelData> byLevel;
  int level = 0;
  for (const TalentLevelData& record : SavedTalents()) byLevel[++level] = record;
  return byLevel;
}

TalentLevelData LocalData::GetTalentLevelDataByLevel(int level) {
  // The reference is into the shared copy, which a later parse replaces.
  const auto& levels = SavedTalents();
  return level >= 1 && level <= std::ssize(levels) ? levels[level - 1] : TalentLevelData{};
}

void LocalData::SetTalentLevelDataByLevel(int level, const TalentLevelData& record) {
  if (level < 1) return;
  // Edited as a copy, since the shared list must go on matching the text it was parsed from.
  std::vector<TalentLevelData> levels = SavedTalents();
  // With two records saved, setting level 5 leaves default records at levels 3 and 4.
  if (level > std::ssize(levels)) levels.resize(level);  // A position stands for a level, so a gap is filled.
  levels[level - 1] = record;
  Prefs::SetString(keys::kTalentLevelDatas, ToJson(levels));
}

bool LocalData::IsLevelTalentCompleted(int level) {
  const TalentLevelData bought = GetTalentLevelDataByLevel(MergeLevel());
  if (!bought.attackUnlocked || !bought.healthUnlocked || !bought.defenseUnlocked) return false;
  const TalentConfigExcelItem* row = GlobalExcelData::GetTalentConfigByLevel(level);
  // A critical stat is required only where the row gives it a value above 0; without a row the
  // three basic unlocks are enough.
  return !row || ((row->CritDamage <= 0 || bought.critDamageUnlocked) &&
                  (row->CritProbability <= 0 || bought.critProbabilityUnlocked));
}

}  // namespace tg
