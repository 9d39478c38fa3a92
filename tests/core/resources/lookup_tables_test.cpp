/*
 * Unpacks a hand-written set of packed tables, packs it again, and feeds in damaged variants that
 * must raise ContentError. kTables is the intact sample on which the tests build, spoiling one
 * table at a time or, in the last faulty row, replacing all three.
 */
#include "core/resources/lookup_tables.h"

#include <gtest/gtest.h>

#include "engine/base/value.h"

namespace tg::ResourceFramework {
namespace {

using namespace std::string_literals;

const std::string kLongPath(200, 'p');
// The s suffix keeps the zero bytes; converted from plain character pointers, the strings would
// end at the first one.
const PackedLookupTables kTables{
    .paths = "\3\0\1a\1b\xC8\1"s + kLongPath,
    .archives = "\2\0\1X\2\0\0\0\2\0\1Y\1\0\1\0"s,
    .dependencies = "\2\0\3\0\0\0\2\0\1\0\1\0\1\0"s,
};

TEST(LookupTablesTest, ReadsAndWritesTheLayout) {
  const LookupTables tables = LookupTables::Unpack(kTables);
  EXPECT_EQ(tables.archiveOf, (decltype(tables.archiveOf){{"a", "X"}, {"b", "Y"}, {kLongPath, "X"}}));
  EXPECT_EQ(tables.dependenciesOf, (decltype(tables.dependenciesOf){{"a", {kLongPath, "b"}}, {"b", {}}}));

  const PackedLookupTables packed = tables.Pack();
  EXPECT_EQ(packed.paths, kTables.paths);
  EXPECT_EQ(packed.archives, kTables.archives);
  EXPECT_EQ(packed.dependencies, kTables.dependencies);
}

TEST(LookupTablesTest, RefusesATableCutShortAtAnyByte) {
  for (auto table : {&PackedLookupTables::paths, &PackedLookupTables::archives, &PackedLookupTables::dependencies}) {
    // Starts from a fresh copy for each table, so the other two stay whole and the shortened one
    // must cause the error, down to the empty table.
    for (PackedLookupTables cut = kTables; !(cut.*table).empty();) {
      (cut.*table).pop_back();
      EXPECT_THROW(LookupTables::Unpack(cut), ContentError) << (cut.*table).size();
    }
  }
}

TEST(LookupTablesTest, RefusesUnknownIdsDoubleEntriesAndEndlessLengths) {
  const PackedLookupTables faulty[] = {
      {kTables.paths, "\1\0\1X\1\0\3\0"s, kTables.dependencies},
      {kTables.paths, "\2\0\1X\1\0\0\0\1Y\1\0\0\0"s, kTables.dependencies},
      {kTables.paths, kTables.archives, "\2\0\1\0\1\0\0\0\1\0"s},
      {"\1\0\x80\x80\x80\x80\x80\0"s, "\0\0"s, "\0\0"s},
  };
  for (const auto& tables : faulty) EXPECT_THROW(LookupTables::Unpack(tables), ContentError) << &tables - faulty;
}

}  // namespace
}  // namespace tg::ResourceFramework
