#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/enums.h"
#include "data/sheets/talent_config.h"
#include "data/talent_level_data.h"

// The shape of the talent tree. The main nodes form one chain through all levels: attack, health, damage reduction and
// on to the next level's attack. The crit nodes form a second, on every other level, alternating damage and chance.
namespace tg {

// A member's name is also the talent's name in analytics.
TG_ENUM(TalentType,
        空,        // None: the level's badge.
        攻击,      // Attack.
        生命,      // Health.
        减伤,      // Damage reduction.
        暴击伤害,  // Crit damage.
        暴击概率   // Crit chance.
);

inline constexpr TalentType kTalentTypes[] = {TalentType::攻击, TalentType::生命, TalentType::减伤,
                                              TalentType::暴击伤害, TalentType::暴击概率};
inline constexpr int kMainTalentsPerLevel = 3;
constexpr bool IsCritTalent(TalentType type) { return type == TalentType::暴击伤害 || type == TalentType::暴击概率; }

struct TalentNode {
  int level = 0;
  TalentType type = TalentType::空;

  bool operator==(const TalentNode&) const = default;
};

// What the table says of one node.
struct TalentOffer {
  int value = 0;  // In per cent. A crit node exists only where it is positive.
  BuyType buyType = BuyType::不可购买;
  std::string price;
};

using TalentRecords = std::map<int, TalentLevelData>;

TalentOffer OfferOf(const TalentConfigExcelItem& row, TalentType type);
bool HasTalent(const TalentConfigExcelItem& row, TalentType type);

// Its neighbours on its chain. The next may lie beyond the table.
std::optional<TalentNode> PreviousTalent(TalentNode node);
TalentNode NextTalent(TalentNode node);

bool IsTalentBought(const TalentRecords& records, TalentNode node);
void MarkTalentBought(TalentLevelData& record, TalentType type);
// A main node opens with the unit level of its number, a crit node with the three main nodes of its level.
bool IsTalentUnlocked(const TalentRecords& records, TalentNode node, int mergeLevel);
bool CanBuyTalent(const TalentRecords& records, TalentNode node, int mergeLevel);
int BoughtMainTalents(const TalentRecords& records);

// What keeps a table from being a tree that can be bought to its top, for the content build.
struct TalentFault {
  int level;
  std::string fault;
};
std::vector<TalentFault> FindTalentFaults(const ExcelIndex<int, TalentConfigExcelItem>& table);

}  // namespace tg
