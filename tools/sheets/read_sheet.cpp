/*
 * Reads CSV text into sheets, and reads and writes whole files. ParseCsv splits the text into rows
 * of cells; ParseSheet takes the header rows off the front, marks what "#" skips, and checks the
 * rest. ReadSheets does this for a folder, and the first fault ends the whole run with a
 * SheetError.
 */
#include "read_sheet.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace tg {
namespace {

using Row = std::vector<std::string>;

std::vector<Row> ParseCsv(std::string_view text, const ExcelMediumData& sheet) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // There is always a last row with a last cell, which the loop and fail rely on.
  std::vector<Row> rows{Row(1)};
  const auto fail = [&](const char* fault) { sheet.Fail(rows.size(), rows.back().size() - 1, fault); };
  bool quoted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The end of the text counts as a line break, so a closing quote may be the last character.
    const char c = text[at], next = at + 1 < text.size() ? text[at + 1] : '\n';
    std::string& cell = rows.back().back();
    if (quoted && c == '"' && next == '"') {
      // A doubled quote inside quotes stands for one, and the step skips its second half: "x""y"
      // is read as x"y.
      cell += text[++at];
    } else if (quoted && c == '"') {
      if (next != ',' && next != '\r' && next != '\n') fail("there is text after the closing quote");
      quoted = false;
    } else if (quoted) {
      // Commas and line breaks are plain content here, so a quoted cell can span lines and still
      // belong to one row.
      cell += c;
    } else if (c == '"' && cell.empty()) {
      quoted = true;
    } else if (c == ',') {
      rows.back().emplace_back();
    } else if (c == '\n') {
      rows.emplace_back(1);
    } else if (c != '\r' || next != '\n') {
      // A quote in the middle of an unquoted cell also lands here and is kept. Only a carriage
      // return right before a line break is dropped.
      cell += c;
    }
  }
  if (quoted) fail("the quote is never closed");
  // Empty cells at the end go, so a line of bare commas, or the one after a final line break,
  // becomes an empty row, which KeptRows leaves out.
  for (Row& row : rows) {
    while (!row.empty() && row.back().empty()) row.pop_back();
  }
  return rows;
}

}  // namespace

ExcelMediumData ParseSheet(const std::filesystem::path& path, std::string_view csv) {
  ExcelMediumData sheet;
  sheet.path = path.string();
  sheet.excelName = sheet.className = path.stem().string();

  std::vector<Row> rows = ParseCsv(csv, sheet);
  // A short file is padded to three rows, so that the header rows and the start of the data below
  // exist.
  rows.resize(std::max(rows.size(), sheet.kTypeRow));
  sheet.propertyNodeArray = rows[sheet.kDescriptionRow - 1];
  sheet.propertyNameArray = rows[sheet.kNameRow - 1];
  sheet.propertyTypeArray = rows[sheet.kTypeRow - 1];
  sheet.allRowItemList.assign(rows.begin() + sheet.kFirstDataRow - 1, rows.end());

  const std::size_t columns = sheet.propertyNameArray.size();
  for (std::size_t column = 0; column < columns; ++column) {
    if (sheet.propertyNameArray[column].starts_with('#')) sheet.annotationColList.push_back(column);
  }
  // Needs the skipped columns from the loop above, or it would check their names too.
  sheet.CheckHeader();
  for (std::size_t row = 0; row < sheet.allRowItemList.size(); ++row) {
    const Row& cells = sheet.allRowItemList[row];
    if (!cells.empty() && cells.front().starts_with('#')) {
      sheet.annotationRowList.push_back(row);
    } else if (cells.size() > columns) {
      // The first data row has index 0 and is reported as row 4. The column named is the first one
      // past the header.
      sheet.Fail(sheet.kFirstDataRow + row, columns, "there is no such column; a cell with a comma needs quotes");
    }
  }
  return sheet;
}

std::vector<ExcelMediumData> ReadSheets(const std::filesystem::path& folder) {
  // A directory is listed in no particular order; the set sorts the paths, so the sheets come out
  // the same way each time.
  std::set<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".csv") paths.insert(entry.path());
  }
  std::vector<ExcelMediumData> sheets;
  for (const auto& path : paths) sheets.push_back(ParseSheet(path, ReadWholeFile(path)));
  return sheets;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  // Removing first makes a new file, so a link at this path is replaced and its target is not
  // written to.
  std::filesystem::remove(path);
  std::ofstream file(path, std::ios::binary);
  // The flush brings out errors that the destructor would otherwise swallow.
  if (!file.write(bytes.data(), bytes.size()).flush()) throw SheetError(path.string() + ": cannot be written");
}

}  // namespace tg
