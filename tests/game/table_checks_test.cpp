/*
 * Tampers with one real table at a time and checks that the content checks name the sheet and the
 * fault. FaultsAfter reads the rows afresh for each case, lets the caller change them, puts them
 * in use and returns the faults found. No case therefore sees the changes of another.
 */
#include "table_checks.h"

#include <gmock/gmock.h>

#include "data/global_excel_data.h"
#include "data/tables/table_file.h"
#include "engine/assets/builtin.h"
#include "playtest/player.h"
#include "support/content.h"
#include "support/tables.h"

namespace tg {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// What the content build says of the real tables, once the rows of one of them have been tampered with.
template <class Table>
std::set<std::string> FaultsAfter(auto tamper) {
  // The tables are read and checked while this player is alive, though nothing is played.
  const Player player(WithContent());
  Table table;
  ReadTable(RequireBuiltin<BytesAsset>(Table::kName)->bytes, table);
  tamper(table.items);
  UseTable<Table>(table.items);
  Report report;
  CheckTables(ReferenceCheck(report));
  return report.Faults();
}

// Both words must stand in the same fault; other faults may be reported beside it.
auto Names(const char* sheet, const char* fault) { return Contains(AllOf(HasSubstr(sheet), HasSubstr(fault))); }

TEST(TableChecks, TheCalendarNeedsEveryDayAndMilestone) {
  const auto without = [](int id) {
    return FaultsAfter<SignConfigExcelData>(
        [id](auto& rows) { std::erase_if(rows, [id](const auto& row) { return row.Id == id; }); });
  };
  // No row has the id 0, so nothing is removed: the untouched tables must give no faults at all.
  EXPECT_THAT(without(0), testing::IsEmpty());
  EXPECT_THAT(without(17), Names("SignConfig.csv", "day '17'"));
  EXPECT_THAT(without(1028), Names("SignConfig.csv", "milestone row '1028'"));
}

TEST(TableChecks, TheWheelNeedsOneRowForEachSegmentAndWholeShares) {
  const auto after = [](auto tamper) { return FaultsAfter<TurntableConfigExcelData>(tamper); };
  // Removing the last row leaves segment 8 without one, while the ninth row added below is one too
  // many.
  EXPECT_THAT(after([](auto& rows) { rows.pop_back(); }), Names("TurntableConfig.csv", "segment '8'"));
  EXPECT_THAT(after([](auto& rows) { rows.push_back({.Id = 9}); }), Names("TurntableConfig.csv", "8 segments"));
  EXPECT_THAT(after([](auto& rows) { rows[0].Probability += 0.1f; }), Names("TurntableConfig.csv", "shares"));
}

TEST(TableChecks, ACritTalentMustBeOnItsChain) {
  // Only the second row is changed, to a crit damage that does not fit the chain.
  EXPECT_THAT(FaultsAfter<TalentConfigExcelData>([](auto& rows) { rows[1].CritDamage = 5; }),
              Names("TalentConfig.csv", "off its chain"));
}

}  // namespace
}  // namespace tg
