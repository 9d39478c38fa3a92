/*
 * Looks rows up by id in a packed table and by name in a table written in the test.
 */
#include "data/global_excel_data.h"

#include "support/content.h"
#include "support/run_test.h"
#include "support/tables.h"

namespace tg {
namespace {

using GlobalExcelDataTest = RunTest;

TEST_F(GlobalExcelDataTest, LoadsAPackedTableOnce) {
  // Without content the lookup throws; once the table is there, an id without a row gives null
  // instead.
  EXPECT_ANY_THROW(GlobalExcelData::GetHeroConfig(1));
  Restart(WithContent());
  const HeroConfigExcelItem* hero = GlobalExcelData::GetHeroConfig(1);
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->Template, "Hero01");
  // The same address shows that the second lookup did not build the table anew.
  EXPECT_EQ(GlobalExcelData::GetHeroConfig(1), hero);
  EXPECT_EQ(GlobalExcelData::GetHeroConfig(0), nullptr);
}

TEST_F(GlobalExcelDataTest, ANameFindsItsFirstRowInTheOrderOfTheSheet) {
  UseTable<MonsterConfigExcelData>(
      {{.Id = 9, .Name = "BigGoo"}, {.Id = 1, .Name = "BigGoo"}, {.Id = 2, .Name = "A B"}});
  // Spaces are taken out of the name asked for but not out of the names in the table. So "A B" is
  // sought as "AB" and misses the row that is called "A B".
  EXPECT_EQ(GlobalExcelData::GetMonsterConfig(" Big Goo")->Id, 9);
  EXPECT_EQ(GlobalExcelData::GetMonsterConfig("A B"), nullptr);
  EXPECT_EQ(GlobalExcelData::GetMonsterConfig("biggoo"), nullptr);
}

}  // namespace
}  // namespace tg
