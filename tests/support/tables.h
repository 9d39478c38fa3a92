#pragma once

#include <vector>

#include "engine/run/run_local.h"

namespace tg {

// Gives the current run a table of the test's own, so that a change of balance breaks no test:
//   UseTable<HeroConfigExcelData>({{.Id = 1, .Damage = "10"}, {.Id = 2, .Damage = "25"}});
template <class Table>
void UseTable(std::vector<typename Table::Row> rows) {
  auto table = std::make_shared<Table>();
  table->items = std::move(rows);
  table->Init();
  Provide<Table>(std::move(table));
}

}  // namespace tg
