/*
 * Tests how a row of the level sheet becomes a spawn schedule and a plan of waves, and how faults
 * in the row are found. All tests start from the same sound row, TwoWaves, and change single cells
 * of it.
 */
#include "battle/director/level_plan.h"

#include "battle/director/level_faults.h"
#include "data/sheets/level_config.h"
#include "support/run_test.h"

namespace tg {
namespace {

using Row = LevelConfigExcelItem;

// Semicolons separate groups and commas the coordinates of a point. Wave 1 has three A and one B,
// wave 2 a single B. LensorMove holds one flag for each wave.
Row TwoWaves() {
  Row row{};
  row.HpBase = "1000";
  row.CoinBase = "5";
  row.HaveBoss = 1;
  row.LensorMove = "0;1";
  row.HangMonster = "A;B";
  row.Phase1Monster = "A;B";
  row.Phase1XYZPoint = "1,0,0;0.5,?,1";
  row.Phase1MonsterCount = "3;1";
  row.Phase1StartTime = "0;1.5";
  row.Phase1CDTime = "1;0";
  row.Phase2Monster = "B";
  row.Phase2XYZPoint = "1,1,0";
  row.Phase2MonsterCount = "1";
  row.Phase2StartTime = row.Phase2CDTime = "0";
  return row;
}

using LevelPlanTest = RunTest;

TEST_F(LevelPlanTest, GroupsBecomeSingleSpawnsOnTheRoadOrAboveIt) {
  const auto schedule = GetWaveSpawnDatas(ColumnsOfWave(TwoWaves(), 1));
  std::vector<std::pair<std::string, float>> spawns;
  for (const MonsterSpawnData& spawn : schedule) spawns.emplace_back(spawn.name, spawn.time);
  // Three A start at 0 with 1 second between them, giving 0, 1 and 2. The list keeps the order of
  // the groups, so B at 1.5 comes after A at 2.
  ASSERT_EQ(spawns, (decltype(spawns){{"A", 0}, {"A", 1}, {"A", 2}, {"B", 1.5f}}));

  EXPECT_EQ(TempPosToLocalPos(schedule[0].xyz), Vec3(10, 3, 3 * 0.01f));
  // The "?" gives a new height on each call. Over 300 calls the lowest must fall within 18 to 18.5
  // and the highest within 27.5 to 28. The starting values lie outside that range, so the first
  // call replaces both.
  float lowest = 100, highest = 0;
  for (int i = 0; i < 300; ++i) {
    const Vec3 at = TempPosToLocalPos(schedule[3].xyz);
    lowest = std::min(lowest, at.y);
    highest = std::max(highest, at.y);
  }
  EXPECT_NEAR(lowest, 18.25f, 0.25f);
  EXPECT_NEAR(highest, 27.75f, 0.25f);
}

TEST_F(LevelPlanTest, TheBossIsAnnouncedBeforeTheLastWaveAndOnlyFlaggedWavesPan) {
  Row row = TwoWaves();
  const LevelPlan plan = LevelPlan::Of(row);
  EXPECT_TRUE(plan.BossComesAfter(1));
  // The flags "0;1" make wave 2 pan and wave 1 not; wave 3 has no flag and does not pan.
  EXPECT_FALSE(plan.PansAt(1));
  EXPECT_TRUE(plan.PansAt(2));
  EXPECT_FALSE(plan.PansAt(3));
  // A third wave means that wave 1 no longer comes just before the last.
  row.Phase3Monster = "A";
  EXPECT_FALSE(LevelPlan::Of(row).BossComesAfter(1));
}

TEST(LevelFaults, EachIsPinnedOnItsColumn) {
  const auto columnsAtFault = [](const Row& row) {
    // The columns at fault are joined without a separator, so a second fault, even on the same
    // column, would make the comparison fail. Only "A" and "B" count as known monsters, which
    // makes "C" a fault.
    std::string columns;
    for (const LevelFault& fault : FindLevelFaults(row, [](auto& name) { return name == "A" || name == "B"; })) {
      columns += fault.column;
    }
    return columns;
  };
  EXPECT_EQ(columnsAtFault(TwoWaves()), "");

  const struct {
    std::string Row::*cell;
    const char *text, *column;
  } cases[] = {
      {&Row::Phase1MonsterCount, "0;0", "Phase1MonsterCount"},
      {&Row::Phase1MonsterCount, "3;1.5", "Phase1MonsterCount"},
      {&Row::Phase1Monster, "", "Phase1Monster"},
      {&Row::Phase1Monster, "A;C", "Phase1Monster"},
      {&Row::Phase1StartTime, "0", "Phase1StartTime"},
      {&Row::Phase2CDTime, "0;1", "Phase2CDTime"},
      {&Row::Phase2CDTime, "0,5", "Phase2CDTime"},
      {&Row::Phase2XYZPoint, "1,1", "Phase2XYZPoint"},
      {&Row::Phase2XYZPoint, "?,1,0", "Phase2XYZPoint"},
      {&Row::LensorMove, "0", "LensorMove"},
      {&Row::HangMonster, "", "HangMonster"},
      {&Row::HpBase, "1k", "HpBase"},
      {&Row::HpBase, "0", "HpBase"},
  };
  // Each case spoils one cell of a fresh row. "0" for Phase1StartTime is one entry for two groups,
  // and "?" is refused as the first coordinate although TwoWaves uses it as the second.
  for (const auto& [cell, text, column] : cases) {
    Row row = TwoWaves();
    row.*cell = text;
    EXPECT_EQ(columnsAtFault(row), column) << text;
  }
}

}  // namespace
}  // namespace tg
