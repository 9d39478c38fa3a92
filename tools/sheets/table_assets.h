#pragma once

#include "core/values/string_utility.h"
#include "data/tables/table_file.h"
#include "read_sheet.h"

namespace tg {

// The generated builders' CreateAsset, by the name of their sheet.
using AssetBuilders = std::map<std::string, bool (*)(const ExcelMediumData& sheet, const std::string& assetFolder)>;
AssetBuilders GeneratedAssetBuilders();

// Converts the sheet and writes its file. The parsers take what they cannot read for zero, which would hide a slip of
// the finger, so such a number or enumeration is a SheetError here, as is a sheet without rows.
void BuildTableAsset(const ExcelMediumData& sheet, const std::string& assetFolder);

// The last step of every builder.
template <class Table>
void WriteTableAsset(Table& table, const ExcelMediumData& sheet, const std::string& assetFolder) {
  sheet.CheckHeader();
  try {
    table.Init();
  } catch (const RepeatedKeyError& error) {
    sheet.Fail(sheet.kFirstDataRow + sheet.KeptRows()[error.position], 0, "an earlier row has the same key");
  }
  WriteWholeFile(std::filesystem::path(assetFolder) / sheet.excelName, WriteTable(table));
}

}  // namespace tg
