/*
 * Takes a sample sheet through parsing, asset building and the generated reader, and checks both
 * the cells that come out and the errors that stop it. Build appends a test's own rows to the
 * fixture and returns the bytes of the built asset, which ReadTable turns back into a
 * SampleExcelData. The last test bypasses Build and calls the parser, the code generator and the
 * asset builder directly.
 */
#include <gmock/gmock.h>

#include "common/temp_folder.h"
#include "data/sheets/sample.h"
#include "excel_code_creater.h"
#include "support/thrown.h"
#include "table_assets.h"

namespace tg {
namespace {

using testing::HasSubstr;

// The build has compiled what the generator made of fixtures/Sample.csv into this program.
struct SheetsTest : testing::Test, TempFolder {
  std::string Build(const std::string& moreRows = "") const {
    BuildTableAsset(ParseSheet("Sample.csv", ReadWholeFile(SAMPLE_SHEET) + moreRows), path + "/new");
    return ReadWholeFile(path + "/new/Sample");
  }
};

TEST_F(SheetsTest, CellsReachTheGameThroughTheGeneratedCode) {
  SampleExcelData table;
  ReadTable(Build("5,windows\r\n"), table);
  std::vector<int> keys;
  // The keys keep the order of the sheet instead of being sorted, so the row that Build appended
  // comes last.
  for (const auto& [key, row] : table.itemDic) keys.push_back(key);
  EXPECT_EQ(keys, std::vector({7, 3, 5}));

  EXPECT_EQ(table.GetColor(7), "铁, \"tin\"");
  EXPECT_EQ(table.GetColor(5), "windows");
  EXPECT_EQ(table.GetFlags(7), std::vector({true, false}));
  EXPECT_EQ(table.GetTint(7), kRed);
  EXPECT_EQ(table.GetTint(3), kWhite);
  EXPECT_EQ(table.GetGrid(7, 0, 1), 2);
  EXPECT_EQ(table.GetPoints(7, 1), Vec2Int(3, 4));
  EXPECT_EQ(table.GetProp(7), PropType::炸弹);
  EXPECT_EQ(table.GetProps(7, 0, 1), PropType::击退波);
  EXPECT_EQ(table.GetNotAnEnum(7), "炸弹");
  EXPECT_EQ(table.GetSpeed(7), 1500.25f);
  for (const int outside :
       {table.GetGrid(7, 1, 1), table.GetGrid(7, 2, 0), table.GetGrid(7, -1, 0), table.GetGrid(8, 0, 0)}) {
    EXPECT_EQ(outside, 0);
  }
}

TEST_F(SheetsTest, ATableCutShortAnywhereIsAnError) {
  const std::string bytes = Build();
  // Stops one byte short of the whole asset. The table is new for every length, so nothing carries
  // over from the previous read.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    SampleExcelData table;
    EXPECT_THROW(ReadTable(bytes.substr(0, size), table), ContentError) << size;
  }
}

TEST_F(SheetsTest, ASlipInTheDataFailsTheBuild) {
  const std::pair<const char*, const char*> cases[] = {
      {"07", "Sample.csv: row 8, column 1: an earlier row has the same key"},
      {"1.5", "row 8, column 1: '1.5' is no int"},
      {"1,\"open", "row 8, column 2: the quote is never closed"},
      {"1,,,,,,,,,,\"1.5,5\"", "row 8, column 11: '1.5,5' is no float"},
      {"1,,,,,,,,,,,extra", "row 8, column 12: there is no such column"},
      {"1,,,,,,,Bomb", "解析枚举错误 PropType : Bomb"},
  };
  // The added row is row 8. Keys clash by value, so 07 meets the 7 that is already there. The
  // quotes keep 1.5,5 in column 11; without them the 5 would fall into column 12, which does not
  // exist.
  for (const auto& [row, fault] : cases) EXPECT_THAT(Thrown([&] { Build(row); }), HasSubstr(fault));
}

TEST_F(SheetsTest, NothingInASheetCanBecomeCodeOrAPath) {
  const std::pair<const char*, const char*> cases[] = {
      {",\nId,a;int b\nint,int", "row 2, column 2"},
      {",\nId,class\nint,int", "row 2, column 2"},
      {",\nId,id\nint,int", "row 2, column 2"},
      {",\"x\nint evil;\"\nId,A\nint,int", "row 1, column 2"},
      {",swallows the field \\ \nId,A\nint,int", "row 1, column 2"},
      {",\nId,A\nint,enum|PropType evil; int", "row 3, column 2"},
      {",\nId,A\nint", "row 3, column 2"},
  };
  for (const auto& [csv, where] : cases)
    EXPECT_THAT(Thrown([&] { ParseSheet("A.csv", csv); }), HasSubstr(where)) << csv;

  ExcelMediumData sheet = ReadSheets(std::filesystem::path(SAMPLE_SHEET).parent_path()).at(0);
  EXPECT_THAT(*ExcelCodeCreater::CreateCodeStrByExcelData(&sheet), testing::Not(HasSubstr("Remark")));
  // The name changes after the sheet was read, so the generator and the builder must each refuse
  // it themselves.
  sheet.excelName = "../Sample";
  EXPECT_THROW(ExcelCodeCreater::CreateCodeStrByExcelData(&sheet), SheetError);
  EXPECT_THROW(GeneratedAssetBuilders().at("Sample")(sheet, path + "/new"), SheetError);
}

}  // namespace
}  // namespace tg
