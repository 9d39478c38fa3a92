/*
 * Adds up the table rows of the levels in the save, taking from a row just the columns whose
 * talents are bought.
 */
#include "battle/director/talent_sums.h"

#include "data/global_excel_data.h"
#include "data/local_data.h"

namespace tg {

TalentAdditionValueData SumSavedTalents() {
  TalentAdditionValueData sums;
  for (const auto& [level, bought] : LocalData::GetAllTalentLevelDatas()) {
    const TalentConfigExcelItem* row = GlobalExcelData::GetTalentConfigByLevel(level);
    // A saved level without a row adds nothing.
    if (!row) continue;
    // With Attack 5 and 7 in two rows and just the first bought, this gives 5.
    if (bought.attackUnlocked) sums.attackValue += row->Attack;
    if (bought.healthUnlocked) sums.healthValue += row->Health;
    if (bought.defenseUnlocked) sums.defenseValue += row->Defence;
    if (bought.critDamageUnlocked) sums.critDamageValue += row->CritDamage;
    if (bought.critProbabilityUnlocked) sums.critProbabilityValue += row->CritProbability;
  }
  return sums;
}

}  // namespace tg
