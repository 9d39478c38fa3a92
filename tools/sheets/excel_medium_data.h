#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tg {

// A sheet that cannot be used. The message names its file, and the row and column where there is one.
struct SheetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One sheet, read but not yet converted: all its cells are text.
struct ExcelMediumData {
  // Rows of the file, counted from 1 as a spreadsheet program shows them.
  static constexpr std::size_t kDescriptionRow = 1, kNameRow = 2, kTypeRow = 3, kFirstDataRow = 4;

  std::string excelName;  // Names the asset.
  std::string className;  // The stem of the generated names.
  std::string path;
  bool isValid = true, isCreateSource = true, isCreateAssignment = true, isCreateAsset = true;
  std::vector<std::string> propertyNodeArray;  // The descriptions. There may be fewer than columns.
  std::vector<std::string> propertyNameArray;
  std::vector<std::string> propertyTypeArray;
  std::vector<std::vector<std::string>> allRowItemList;
  std::vector<int> annotationRowList, annotationColList;  // Positions to skip.

  // The kept rows, each as its cells by column name. The cells that a short row lacks are empty.
  std::vector<std::map<std::string, std::string>> GetAllRowItemDicList() const;

  // The positions of what is not skipped.
  std::vector<std::size_t> KeptRows() const;
  std::vector<std::size_t> KeptColumns() const;

  // Throws unless all that would reach generated code or a file name is harmless there.
  void CheckHeader() const;
  [[noreturn]] void Fail(std::size_t fileRow, std::size_t columnPosition, const std::string& fault) const;
};

}  // namespace tg
