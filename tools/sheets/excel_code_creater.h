#pragma once

#include <optional>

#include "excel_medium_data.h"

namespace tg {

// Writes the C++ of one sheet: its row type, its table type and its asset builder. All that takes a sheet throws a
// SheetError for one whose names or descriptions could be mistaken for code.
class ExcelCodeCreater {
 public:
  // A whole header, with the pieces that the sheet's flags ask for. Nothing for no sheet.
  static std::optional<std::string> CreateCodeStrByExcelData(const ExcelMediumData* sheet);
  // The name under which the sheet's types are included: "data/sheets/level_config.h".
  static std::string HeaderOf(const ExcelMediumData& sheet);

  static std::string CreateExcelRowItemClass(const std::string& rowName, const ExcelMediumData& sheet);
  static std::string CreateExcelAllDataClass(const std::string& tableName, const std::string& rowName,
                                             const ExcelMediumData& sheet);
  static std::string CreateExcelAssetClass(const ExcelMediumData& sheet);

  // The getters of one column.
  static std::string CreateCodePropertyMethod(const std::string& rowName, const std::string& keyType,
                                              const std::string& columnName, const std::string& keyword);
  static std::string GetPropertyType(const std::string& keyword);
  // The expression that converts the column's cell.
  static std::string AssignmentCodeProperty(const std::string& columnName, const std::string& keyword);
};

}  // namespace tg
