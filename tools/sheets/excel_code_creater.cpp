/*
 * Builds C++ source text from the header rows of a sheet, using format templates.
 * CreateCodeStrByExcelData picks the includes and pieces by the sheet's flags; the piece builders
 * walk the kept columns and get types, getters and conversions from ColumnType. Names and
 * descriptions are pasted in without escaping, so each builder that takes a whole sheet, except
 * HeaderOf, calls CheckHeader first. The row type, table type and asset builder refer to each
 * other by name, so their "ExcelItem" and "ExcelData" endings must stay in step.
 */
#include "excel_code_creater.h"

#include <fmt/core.h>

#include <cctype>

#include "column_type.h"

namespace tg {

std::optional<std::string> ExcelCodeCreater::CreateCodeStrByExcelData(const ExcelMediumData* sheet) {
  if (!sheet) return std::nullopt;
  sheet->CheckHeader();
  const std::string rowName = sheet->className + "ExcelItem";

  std::string code = "/*Auto Create, Don't Edit !!!*/\n\n";
  // With the source flag the text is itself the header that defines the types. Without it the text
  // includes that header, as the asset builder needs the types.
  if (sheet->isCreateSource) {
    code += "#pragma once\n#include \"data/tables/excel_data_base.h\"\n";
  } else {
    code += fmt::format("#include \"{}\"\n", HeaderOf(*sheet));
  }
  if (sheet->isCreateAssignment) code += "#include \"table_assets.h\"\n";
  code += "\n";

  // Each piece gets a namespace block of its own, after the includes, which must stay outside it.
  const auto add = [&](const std::string& piece) { code += "namespace tg {\n" + piece + "}  // namespace tg\n\n"; };
  if (sheet->isCreateSource) {
    add(CreateExcelRowItemClass(rowName, *sheet));
    add(CreateExcelAllDataClass(sheet->className + "ExcelData", rowName, *sheet));
  }
  if (sheet->isCreateAssignment) add(CreateExcelAssetClass(*sheet));
  return code;
}

// An underscore goes before each capital but the first: "LevelConfig" gives "level_config", and
// "HPTable" gives "h_p_table".
std::string ExcelCodeCreater::HeaderOf(const ExcelMediumData& sheet) {
  std::string name;
  for (const unsigned char c : sheet.className) {
    if (std::isupper(c) && !name.empty()) name += '_';
    name += static_cast<char>(std::tolower(c));
  }
  return "data/sheets/" + name + ".h";
}

std::string ExcelCodeCreater::CreateExcelRowItemClass(const std::string& rowName, const ExcelMediumData& sheet) {
  sheet.CheckHeader();
  std::string fields, visited;
  for (const std::size_t column : sheet.KeptColumns()) {
    const std::string& name = sheet.propertyNameArray[column];
    // The description row may be shorter than the name row, so the position is checked before it
    // is read.
    if (column < sheet.propertyNodeArray.size() && !sheet.propertyNodeArray[column].empty()) {
      fields += fmt::format("  // {}\n", sheet.propertyNodeArray[column]);
    }
    fields += fmt::format("  {} {}{{}};\n", GetPropertyType(sheet.propertyTypeArray[column]), name);
    // Fields are visited in column order. For columns id and price the list becomes "row.id,
    // row.price".
    visited += fmt::format("{}row.{}", visited.empty() ? "" : ", ", name);
  }
  // In these templates a doubled brace comes out as a single one, and a single pair is a place to
  // fill.
  return fmt::format(R"(struct {} : ExcelItemBase {{
{}
  static void VisitFields(auto& row, auto& visit) {{ visit({}); }}
}};
)",
                     rowName, fields, visited);
}

std::string ExcelCodeCreater::CreateExcelAllDataClass(const std::string& tableName, const std::string& rowName,
                                                      const ExcelMediumData& sheet) {
  sheet.CheckHeader();
  // The first column is the key. CheckHeader has made sure that it exists, is not skipped and has
  // a type that can be one.
  const std::string keyType = GetPropertyType(sheet.propertyTypeArray.front());
  std::string getters;
  for (const std::size_t column : sheet.KeptColumns()) {
    // The key gets no getter of its own, since a caller must already have it to look up a row.
    if (column == 0) continue;
    getters +=
        CreateCodePropertyMethod(rowName, keyType, sheet.propertyNameArray[column], sheet.propertyTypeArray[column]);
  }
  // Lookups go through itemDic, which only the generated Init fills, so Init has to run once items
  // is complete. It clears the index first and can therefore run again after items changes.
  return fmt::format(R"(class {table} final : public ExcelDataBase<{row}> {{
 public:
  static constexpr const char* kName = "{name}";

  std::vector<{row}> items;
  ExcelIndex<{keyType}, {row}> itemDic;

  void Init() {{
    itemDic.Clear();
    for (const {row}& item : items) itemDic.Add(item.{key}, item);
  }}

  const {row}* Get{row}({keyType} key) const {{ return itemDic.Find(key); }}
{getters}}};
)",
                     fmt::arg("table", tableName), fmt::arg("row", rowName), fmt::arg("name", sheet.excelName),
                     fmt::arg("keyType", keyType), fmt::arg("key", sheet.propertyNameArray.front()),
                     fmt::arg("getters", getters));
}

// The generated CreateAsset fills one item per kept row, then writes the table. A sheet without
// kept rows writes nothing and returns false.
std::string ExcelCodeCreater::CreateExcelAssetClass(const ExcelMediumData& sheet) {
  sheet.CheckHeader();
  std::string assignments;
  for (const std::size_t column : sheet.KeptColumns()) {
    const std::string& name = sheet.propertyNameArray[column];
    assignments +=
        fmt::format("      item.{} = {};\n", name, AssignmentCodeProperty(name, sheet.propertyTypeArray[column]));
  }
  return fmt::format(R"(struct {0}AssetAssignment {{
  static bool CreateAsset(const ExcelMediumData& sheet, const std::string& assetFolder) {{
    {0}ExcelData table;
    for (const auto& cells : sheet.GetAllRowItemDicList()) {{
      {0}ExcelItem& item = table.items.emplace_back();
{1}    }}
    if (table.items.empty()) return false;
    WriteTableAsset(table, sheet, assetFolder);
    return true;
  }}
}};
)",
                     sheet.className, assignments);
}

// Writes one overload per level. A column drops of type "int[][]" gets GetDrops(key) for the whole
// std::vector<tg::IntArr>, GetDrops(key, index) for one tg::IntArr, and GetDrops(key, index1,
// index2) for one int.
std::string ExcelCodeCreater::CreateCodePropertyMethod(const std::string& rowName, const std::string& keyType,
                                                       const std::string& columnName, const std::string& keyword) {
  const ColumnType type = ColumnType::Of(keyword);
  const std::string getter = "Get" + Capitalized(columnName);
  std::string code = fmt::format("  {0} {1}({2} key) const {{ return ColumnOf(Get{3}(key), &{3}::{4}); }}\n",
                                 type.FieldType(), getter, keyType, rowName, columnName);
  if (type.levels >= 1) {
    code += fmt::format("  {0} {1}({2} key, int index) const {{ return ElementAt({1}(key), index); }}\n",
                        type.levels == 1 ? type.element : type.RowType(), getter, keyType);
  }
  if (type.levels == 2) {
    // A row of a nested list is a struct, so the elements are reached through its array member.
    code += fmt::format(
        "  {0} {1}({2} key, int index1, int index2) const {{ return ElementAt({1}(key, index1).array, index2); }}\n",
        type.element, getter, keyType);
  }
  return code;
}

std::string ExcelCodeCreater::GetPropertyType(const std::string& keyword) {
  return ColumnType::Of(keyword).FieldType();
}

std::string ExcelCodeCreater::AssignmentCodeProperty(const std::string& columnName, const std::string& keyword) {
  // The generated at() finds its entry because GetAllRowItemDicList gives every kept column a
  // value in every row. An int column level becomes StringUtility::StringToInt(cells.at("level")),
  // while a plain text column is just the cell.
  const std::string cell = fmt::format("cells.at(\"{}\")", columnName), parser = ColumnType::Of(keyword).Parser();
  return parser.empty() ? cell : fmt::format("StringUtility::{}({})", parser, cell);
}

}  // namespace tg
