/*
 * Holds the rules of the talent tree as functions over the saved records and the table, with no
 * state of their own. Main talents form one trunk that climbs three nodes a level, and crit
 * talents form a second chain that rises two levels at a step. PreviousTalent and NextTalent walk
 * these chains, CanBuyTalent combines them with the records and the merge level, and
 * FindTalentFaults checks that a table fits the rules.
 */
#include "home/talents/talent_rules.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/values/big_int.h"

namespace tg {
namespace {

using enum TalentType;

constexpr int kCritStep = 2;

// Gives a pointer to the member that holds the flag, so that reading and marking share one
// mapping. 空 has no flag and throws.
bool TalentLevelData::*FlagOf(TalentType type) {
  switch (type) {
    case 攻击:
      return &TalentLevelData::attackUnlocked;
    case 生命:
      return &TalentLevelData::healthUnlocked;
    case 减伤:
      return &TalentLevelData::defenseUnlocked;
    case 暴击伤害:
      return &TalentLevelData::critDamageUnlocked;
    case 暴击概率:
      return &TalentLevelData::critProbabilityUnlocked;
    case 空:
      break;
  }
  throw std::invalid_argument("a level's badge is not a talent");
}

int MainTalentsOf(const TalentLevelData& record) {
  return record.attackUnlocked + record.healthUnlocked + record.defenseUnlocked;
}

// A price that cannot be parsed counts as -1 and fails, while 0 passes.
bool IsPrice(const TalentOffer& offer) {
  return (offer.buyType == BuyType::金币 || offer.buyType == BuyType::钻石) &&
         BigInt::Parse(offer.price).value_or(-1) >= 0;
}

}  // namespace

TalentOffer OfferOf(const TalentConfigExcelItem& row, TalentType type) {
  switch (type) {
    case 攻击:
      return {row.Attack, BuyType(row.AttackCostType), row.AttackCostNumber};
    case 生命:
      return {row.Health, BuyType(row.HealthCostType), row.HealthCostNumber};
    case 减伤:
      return {row.Defence, BuyType(row.DefenceCostType), row.DefenceCostNumber};
    case 暴击伤害:
      return {row.CritDamage, BuyType(row.CritDamageCostType), row.CritDamageCostNumber};
    case 暴击概率:
      return {row.CritProbability, BuyType(row.CritProbabilityCostType), row.CritProbabilityCostNumber};
    case 空:
      break;
  }
  return {};
}

bool HasTalent(const TalentConfigExcelItem& row, TalentType type) {
  return !IsCritTalent(type) || OfferOf(row, type).value > 0;
}

// 攻击 on level 5 follows 减伤 on level 4. On the crit chain, 暴击伤害 on level 1 comes before 暴击概率 on
// level 3, and that before 暴击伤害 on level 5.
std::optional<TalentNode> PreviousTalent(TalentNode node) {
  const auto [level, type] = node;
  if (level == 1 && (type == 攻击 || type == 暴击伤害)) return std::nullopt;
  switch (type) {
    case 攻击:
      return TalentNode{level - 1, 减伤};
    case 生命:
      return TalentNode{level, 攻击};
    case 减伤:
      return TalentNode{level, 生命};
    case 暴击伤害:
      return TalentNode{level - kCritStep, 暴击概率};
    case 暴击概率:
      return TalentNode{level - kCritStep, 暴击伤害};
    case 空:
      break;
  }
  return std::nullopt;
}

TalentNode NextTalent(TalentNode node) {
  const auto [level, type] = node;
  switch (type) {
    case 攻击:
      return {level, 生命};
    case 生命:
      return {level, 减伤};
    case 减伤:
      return {level + 1, 攻击};
    case 暴击伤害:
      return {level + kCritStep, 暴击概率};
    case 暴击概率:
      return {level + kCritStep, 暴击伤害};
    case 空:
      break;
  }
  return {};
}

bool IsTalentBought(const TalentRecords& records, TalentNode node) {
  const auto record = records.find(node.level);
  return record != records.end() && record->second.*FlagOf(node.type);
}

void MarkTalentBought(TalentLevelData& record, TalentType type) { record.*FlagOf(type) = true; }

// A main talent opens with the merge level. A crit talent opens when all three main talents of its
// own level are bought, and the merge level is not asked.
bool IsTalentUnlocked(const TalentRecords& records, TalentNode node, int mergeLevel) {
  if (!IsCritTalent(node.type)) return mergeLevel >= node.level;
  const auto record = records.find(node.level);
  return record != records.end() && MainTalentsOf(record->second) == kMainTalentsPerLevel;
}

bool CanBuyTalent(const TalentRecords& records, TalentNode node, int mergeLevel) {
  const std::optional<TalentNode> previous = PreviousTalent(node);
  return (!previous || IsTalentBought(records, *previous)) && IsTalentUnlocked(records, node, mergeLevel) &&
         !IsTalentBought(records, node);
}

// Takes the levels below the highest record as complete, which the order of buying ensures. With
// level 4 on top and two of its main talents bought, the count is 3 * 3 + 2 = 11.
int BoughtMainTalents(const TalentRecords& records) {
  if (records.empty()) return 0;
  const auto& [level, record] = *records.rbegin();
  return kMainTalentsPerLevel * (level - 1) + MainTalentsOf(record);
}

std::vector<TalentFault> FindTalentFaults(const ExcelIndex<int, TalentConfigExcelItem>& table) {
  std::vector<TalentFault> faults;
  int expected = 1, reduction = 0;
  for (const auto& [level, row] : table) {
    if (level != expected++) faults.push_back({level, "the levels must run from 1 without a gap"});
    // Adding stops once the sum reaches 100, so this fault is reported once, at the level that
    // gets there: after 60 and 30, a row with 10.
    if (reduction < 100 && (reduction += row->Defence) >= 100) {
      faults.push_back({level, "damage reduction adds up to 100 per cent"});
    }
    for (const TalentType type : kTalentTypes) {
      if (!HasTalent(*row, type)) continue;
      if (!IsPrice(OfferOf(*row, type))) {
        faults.push_back({level, fmt::format("{} has no price in coins or diamonds", EnumName(type))});
      }
      const std::optional<TalentNode> previous = PreviousTalent({level, type});
      if (!IsCritTalent(type) || !previous) continue;
      // A crit talent on level 2 looks for one on level 0, which a table running from 1 does not
      // have, and is reported. So the chain can only start with 暴击伤害 on level 1.
      const TalentConfigExcelItem* below = table.Find(previous->level);
      if (!below || !HasTalent(*below, previous->type)) {
        faults.push_back({level, fmt::format("{} is off its chain: it needs {} on level {}", EnumName(type),
                                             EnumName(previous->type), previous->level)});
      }
    }
  }
  return faults;
}

}  // namespace tg
