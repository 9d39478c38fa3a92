/*
 * Filters the rows and columns of a sheet that has been read, and checks its header before code is
 * made from it. KeptRows and KeptColumns return positions in the original arrays, so the results
 * can index names, types and cells alike. CheckHeader looks at kept columns only, which means the
 * skip lists must be filled before it is called. Faults leave as a SheetError, and those tied to a
 * cell go through Fail.
 */
#include "excel_medium_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "column_type.h"

namespace tg {
namespace {

bool Lists(const std::vector<int>& positions, std::size_t position) {
  return std::ranges::find(positions, static_cast<int>(position)) != positions.end();
}

// A description becomes a // comment. A line break would end that, and a last backslash would swallow the next line.
bool FitsInComment(const std::string& text) {
  // Trailing spaces are passed over, because some compilers still join lines when spaces follow
  // the backslash.
  const std::size_t last = text.find_last_not_of(' ');
  // As unsigned char, the bytes of UTF-8 letters stay above the space; as a signed char they would
  // look like control characters.
  return std::ranges::none_of(text, [](unsigned char c) { return c < ' '; }) &&
         (last == text.npos || text[last] != '\\');
}

}  // namespace

std::vector<std::size_t> ExcelMediumData::KeptRows() const {
  std::vector<std::size_t> kept;
  for (std::size_t row = 0; row < allRowItemList.size(); ++row) {
    if (!allRowItemList[row].empty() && !Lists(annotationRowList, row)) kept.push_back(row);
  }
  return kept;
}

std::vector<std::size_t> ExcelMediumData::KeptColumns() const {
  std::vector<std::size_t> kept;
  for (std::size_t column = 0; column < propertyNameArray.size(); ++column) {
    if (!Lists(annotationColList, column)) kept.push_back(column);
  }
  return kept;
}

std::vector<std::map<std::string, std::string>> ExcelMediumData::GetAllRowItemDicList() const {
  std::vector<std::map<std::string, std::string>> rows;
  if (propertyNameArray.empty()) return rows;
  for (const std::size_t row : KeptRows()) {
    const std::vector<std::string>& cells = allRowItemList[row];
    rows.emplace_back();
    for (const std::size_t column : KeptColumns()) {
      // A row can be shorter than the header, since ParseCsv cuts empty cells off its end.
      rows.back()[propertyNameArray[column]] = column < cells.size() ? cells[column] : "";
    }
  }
  return rows;
}

void ExcelMediumData::CheckHeader() const {
  for (const std::string& name : {excelName, className}) {
    if (!IsPlainName(name)) throw SheetError(fmt::format("{}: '{}' cannot be the name of a table", path, name));
  }
  const std::vector<std::size_t> columns = KeptColumns();
  // The test for empty guards front().
  if (columns.empty() || columns.front() != 0) Fail(kNameRow, 0, "the first column is the key, and must be there");

  // These two are members that the generated types already have: VisitFields in the row, and the
  // table's row getter once "Get" is put before the second.
  std::set<std::string> taken{"VisitFields", className + "ExcelItem"};
  for (const std::size_t column : columns) {
    const std::string& name = propertyNameArray[column];
    if (!IsPlainName(name)) Fail(kNameRow, column, fmt::format("'{}' cannot be the name of a column", name));
    // Names are compared as their getters spell them, so hp and Hp clash: both would give GetHp.
    if (!taken.insert(Capitalized(name)).second) Fail(kNameRow, column, fmt::format("the name '{}' is taken", name));
    if (column < propertyNodeArray.size() && !FitsInComment(propertyNodeArray[column])) {
      Fail(kDescriptionRow, column, "a description must be one line, and must not end in a backslash");
    }
    // Must come before the type is read, as the type row may be shorter than the name row.
    if (column >= propertyTypeArray.size()) Fail(kTypeRow, column, "the column has no type");
    const ColumnType type = ColumnType::Of(propertyTypeArray[column]);
    if (type.enumeration && !IsPlainName(*type.enumeration)) {
      Fail(kTypeRow, column, fmt::format("'{}' cannot be the name of an enumeration", *type.enumeration));
    }
    if (column == 0 && !type.CanBeKey()) Fail(kTypeRow, column, "a key must be a number, a text or an enumeration");
  }
}

void ExcelMediumData::Fail(std::size_t fileRow, std::size_t columnPosition, const std::string& fault) const {
  // The row already counts from 1 but the column is a position from 0, so position 0 is shown as
  // column 1.
  throw SheetError(fmt::format("{}: row {}, column {}: {}", path, fileRow, columnPosition + 1, fault));
}

}  // namespace tg
