/*
 * Checks the order in which talents open and the search for faults in their table. Both tests
 * start from the five rows of FiveLevels: the first asks which nodes can be bought for given
 * records, the second damages a copy of the table and compares the levels reported.
 */
#include "home/talents/talent_rules.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

using enum TalentType;

// Sound as it is: crit damage on levels 1 and 5, crit chance on level 3.
std::vector<TalentConfigExcelItem> FiveLevels() {
  std::vector<TalentConfigExcelItem> rows;
  for (int level = 1; level <= 5; ++level) {
    rows.push_back({{}, level, 5, 1, "10", 5, 1, "10", 1, 1, "10", level % 4 == 1, 2, "10", level == 3, 2, "10"});
  }
  return rows;
}

std::vector<TalentNode> Buyable(const TalentRecords& records, int mergeLevel) {
  std::vector<TalentNode> nodes;
  // CanBuyTalent is given only a node, not its row, so HasTalent first drops crit nodes that the
  // level lacks. The result is ordered by level, then by kTalentTypes.
  for (const TalentConfigExcelItem& row : FiveLevels()) {
    for (const TalentType type : kTalentTypes) {
      if (HasTalent(row, type) && CanBuyTalent(records, {row.Id, type}, mergeLevel)) nodes.push_back({row.Id, type});
    }
  }
  return nodes;
}

TEST(TalentRules, EachChainOpensOneNodeAtATime) {
  const TalentLevelData mains{true, true, true}, withDamage{true, true, true, true};
  // The merge level caps the main chain: with level 1's mains bought, level 2 opens at merge level
  // 2 but not at 1. A crit node needs its own level's mains and the crit before it. Crits do not
  // count as mains: 3 + 3 + 2 gives 8.
  const struct {
    TalentRecords records;
    int mergeLevel, boughtMains;
    std::vector<TalentNode> buyable;
  } cases[] = {
      {{}, 5, 0, {{1, 攻击}}},
      {{{1, {true}}}, 1, 1, {{1, 生命}}},
      {{{1, {true, true}}}, 1, 2, {{1, 减伤}}},
      {{{1, mains}}, 1, 3, {{1, 暴击伤害}}},
      {{{1, mains}}, 2, 3, {{1, 暴击伤害}, {2, 攻击}}},
      {{{1, withDamage}, {2, mains}, {3, {true, true}}}, 3, 8, {{3, 减伤}}},
      {{{1, withDamage}, {2, mains}, {3, mains}}, 3, 9, {{3, 暴击概率}}},
      {{{1, mains}, {2, mains}, {3, mains}}, 3, 9, {{1, 暴击伤害}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(Buyable(c.records, c.mergeLevel), c.buyable);
    EXPECT_EQ(BoughtMainTalents(c.records), c.boughtMains);
  }
  for (const TalentType type : kTalentTypes) EXPECT_EQ(PreviousTalent(NextTalent({3, type})), (TalentNode{3, type}));
}

TEST(TalentRules, FindsWhatCouldNeverBeBought) {
  using Rows = std::vector<TalentConfigExcelItem>;
  // The level reported need not be the row edited: losing level 3's crit or the whole of level 4
  // shows up at level 5.
  const struct {
    void (*spoil)(Rows&);
    std::vector<int> faultyLevels;
  } cases[] = {
      {[](Rows&) {}, {}},
      {[](Rows& rows) { rows[0].CritProbability = 1; }, {1}},
      {[](Rows& rows) { rows[1].CritDamage = 1; }, {2}},
      {[](Rows& rows) { rows[2].CritProbability = 0; }, {5}},
      {[](Rows& rows) { rows.erase(rows.begin() + 3); }, {5}},
      {[](Rows& rows) { rows[3].Defence = 97; }, {4}},
      {[](Rows& rows) { rows[1].HealthCostType = 0, rows[2].AttackCostNumber = "1k"; }, {2, 3}},
  };
  for (const auto& c : cases) {
    TalentConfigExcelData table;
    // The edit has to come before Init, because the search reads itemDic and not items.
    c.spoil(table.items = FiveLevels());
    table.Init();
    std::vector<int> levels;
    for (const TalentFault& fault : FindTalentFaults(table.itemDic)) levels.push_back(fault.level);
    EXPECT_EQ(levels, c.faultyLevels) << "case " << &c - cases;
  }
}

}  // namespace
}  // namespace tg
