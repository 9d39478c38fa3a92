#pragma once

#include <optional>
#include <string>

namespace tg {

// What a column's type keyword means in C++.
struct ColumnType {
  // A keyword that is not understood means text.
  static ColumnType Of(const std::string& keyword);

  std::string FieldType() const { return TypeOfLevel(levels); }
  // 0 is one element, 1 a list of them, 2 a list of rows.
  std::string TypeOfLevel(int level) const;
  std::string RowType() const;
  // The function of StringUtility that converts a cell; empty where the cell is taken as it is.
  std::string Parser() const;
  bool CanBeKey() const;

  std::string element = "std::string";
  std::string stem = "String";  // Of the names of its parsers and of its row type.
  std::optional<std::string> enumeration;
  int levels = 0;
};

// An ASCII letter, then letters, digits and underscores, and not a word that C++ keeps for itself.
bool IsPlainName(const std::string& name);
std::string Capitalized(std::string name);

}  // namespace tg
