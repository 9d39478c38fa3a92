// sheet_tables: writes one table file for each sheet, for the packer to store in the built-in resources.

#include <fmt/core.h>

#include "table_assets.h"

int main(int argc, char** argv) try {
  if (argc != 3) {
    fmt::print(stderr, "usage: sheet_tables SHEETS OUT\n");
    return 2;
  }
  for (const tg::ExcelMediumData& sheet : tg::ReadSheets(argv[1])) tg::BuildTableAsset(sheet, argv[2]);
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return 1;
}
