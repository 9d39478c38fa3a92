#pragma once

namespace tg {

// What the bought talents add to the hero, each in per cent.
struct TalentAdditionValueData {
  int attackValue = 0, healthValue = 0, defenseValue = 0, critDamageValue = 0, critProbabilityValue = 0;
};

TalentAdditionValueData SumSavedTalents();

}  // namespace tg
