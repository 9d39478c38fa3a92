#pragma once

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/values/cell_types.h"
#include "data/enums.h"

// What the row and table types stand on. The build generates those from content/sheets/; docs/sheets.md says how.
namespace tg {

struct ExcelItemBase {};

// A table's index points into its rows, so a table is never copied.
template <class RowType>
class ExcelDataBase {
 public:
  using Row = RowType;

  ExcelDataBase() = default;
  ExcelDataBase(const ExcelDataBase&) = delete;
  ExcelDataBase& operator=(const ExcelDataBase&) = delete;
};

struct RepeatedKeyError : std::runtime_error {
  explicit RepeatedKeyError(std::size_t position)
      : std::runtime_error("the key of item " + std::to_string(position + 1) + " is repeated"), position(position) {}

  std::size_t position;
};

// Rows by key. It is walked in the order of the sheet: for (const auto& [key, row] : index), where row is a pointer.
template <class Key, class Row>
class ExcelIndex {
 public:
  using Entry = std::pair<Key, const Row*>;

  void Clear() { *this = {}; }
  void Add(const Key& key, const Row& row) {
    if (Find(key)) throw RepeatedKeyError(size());
    sorted.emplace(LowerBound(key), key, &row);
    entries.emplace_back(key, &row);
  }
  // Null when no row has the key.
  const Row* Find(const Key& key) const {
    const auto found = LowerBound(key);
    return found != sorted.end() && found->first == key ? found->second : nullptr;
  }

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  std::size_t size() const { return entries.size(); }

 private:
  auto LowerBound(const Key& key) const { return std::ranges::lower_bound(sorted, key, {}, &Entry::first); }

  std::vector<Entry> entries, sorted;
};

// What a getter answers when there is no such row or element.
template <class T>
T EmptyValue() {
  if constexpr (std::is_same_v<T, Color>) return {0, 0, 0, 0};
  return T{};
}

template <class Row, class T>
T ColumnOf(const Row* row, T Row::*column) {
  return row ? row->*column : EmptyValue<T>();
}

template <class T>
T ElementAt(const std::vector<T>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : EmptyValue<T>();
}

}  // namespace tg
