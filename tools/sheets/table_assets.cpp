/*
 * Builds a sheet in two stages: number cells are checked directly, then the generated builder runs
 * while the log is gathered, so that what the parsers complain about fails the sheet too.
 */
#include "table_assets.h"

#include "column_type.h"
#include "engine/run/log.h"
#include "engine/run/run.h"

namespace tg {
namespace {

void CheckNumbers(const ExcelMediumData& sheet) {
  for (const std::size_t column : sheet.KeptColumns()) {
    const std::string type = ColumnType::Of(sheet.propertyTypeArray[column]).FieldType();
    for (const std::size_t row : sheet.KeptRows()) {
      // A row may hold fewer cells than the sheet has columns; a missing cell passes just as an
      // empty one does.
      if (column >= sheet.allRowItemList[row].size()) continue;
      const std::string& cell = sheet.allRowItemList[row][column];
      if (!cell.empty() &&
          ((type == "int" && !ParseNumber<int>(cell)) || (type == "float" && !StringUtility::FloatOf(cell)))) {
        sheet.Fail(sheet.kFirstDataRow + row, column, fmt::format("'{}' is no {}", cell, type));
      }
    }
  }
}

}  // namespace

void BuildTableAsset(const ExcelMediumData& sheet, const std::string& assetFolder) {
  if (!sheet.isValid || !sheet.isCreateAsset) return;
  const AssetBuilders builders = GeneratedAssetBuilders();
  if (!builders.contains(sheet.excelName)) throw SheetError(sheet.path + ": no code was generated for this sheet");
  CheckNumbers(sheet);

  const Run run;  // For the log, which is where the parsers complain.
  std::string complaints;
  Log::Written().Connect(WholeRun(), [&](LogLevel, const std::string& message) { complaints += ": " + message; });
  // An answer of false replaces whatever was logged, so a sheet without rows gives just that one
  // message.
  if (!builders.at(sheet.excelName)(sheet, assetFolder)) complaints = ": the sheet has no rows";
  if (!complaints.empty()) throw SheetError(sheet.path + complaints);
}

}  // namespace tg
