#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "data/tables/excel_data_base.h"
#include "engine/base/value.h"

// The stored form of a table: its rows, field after field. A text or a list is its length and then its elements, and
// everything else is its bytes. The code and the files come from one build, so the form needs no version.
namespace tg {

// Takes the fields of a row in order, and appends each in its stored form.
class TableWriter {
 public:
  template <class... Fields>
  void operator()(const Fields&... fields) {
    (Write(fields), ...);
  }

  std::string bytes;

 private:
  template <class T>
  void Write(const T& value) {
    if constexpr (std::is_base_of_v<ExcelItemBase, T>) {
      T::VisitFields(value, *this);
    } else if constexpr (requires { value.array; }) {
      Write(value.array);
    } else if constexpr (requires { value.size(); }) {
      Write(static_cast<std::uint32_t>(value.size()));
      for (const typename T::value_type& element : value) Write(element);
    } else {
      bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
  }
};

// Throws a ContentError for bytes that end early.
class TableReader {
 public:
  TableReader(std::string_view tableName, std::string_view bytes) : tableName(tableName), rest(bytes) {}

  template <class... Fields>
  void operator()(Fields&... fields) {
    (Read(fields), ...);
  }
  void ExpectEnd() const { Check(rest.empty()); }

 private:
  template <class T>
  void Read(T& value) {
    if constexpr (std::is_base_of_v<ExcelItemBase, T>) {
      T::VisitFields(value, *this);
    } else if constexpr (requires { value.array; }) {
      Read(value.array);
    } else if constexpr (requires { value.size(); }) {
      std::uint32_t count = 0;
      for (Read(count); count > 0; --count) {
        typename T::value_type element{};
        Read(element);
        value.push_back(std::move(element));
      }
    } else {
      Check(rest.size() >= sizeof value);
      std::memcpy(static_cast<void*>(&value), rest.data(), sizeof value);
      rest.remove_prefix(sizeof value);
    }
  }
  void Check(bool sound) const {
    if (!sound) throw ContentError("the table " + std::string(tableName) + " is damaged");
  }

  std::string_view tableName, rest;
};

template <class Table>
std::string WriteTable(const Table& table) {
  TableWriter write;
  write(table.items);
  return std::move(write.bytes);
}

// Fills an empty table and indexes it.
template <class Table>
void ReadTable(std::string_view bytes, Table& table) {
  TableReader read(Table::kName, bytes);
  read(table.items);
  read.ExpectEnd();
  table.Init();
}

}  // namespace tg
