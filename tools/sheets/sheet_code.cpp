// sheet_code: writes a header with the row and table types of each sheet, and one source file with all asset builders.

#include <fmt/core.h>

#include "excel_code_creater.h"
#include "read_sheet.h"

namespace tg {
namespace {

void WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
  if (ReadWholeFile(path) != text) WriteWholeFile(path, text);
}

void Generate(const std::filesystem::path& folder, const std::filesystem::path& out) {
  std::string builders, list;
  for (ExcelMediumData& sheet : ReadSheets(folder)) {
    // The game gets the types, and only the build gets the builders.
    sheet.isCreateAssignment = false;
    WriteIfChanged(out / ExcelCodeCreater::HeaderOf(sheet), *ExcelCodeCreater::CreateCodeStrByExcelData(&sheet));
    std::swap(sheet.isCreateSource, sheet.isCreateAssignment);
    builders += *ExcelCodeCreater::CreateCodeStrByExcelData(&sheet);
    list += fmt::format("      {{\"{}\", {}AssetAssignment::CreateAsset}},\n", sheet.excelName, sheet.className);
  }
  WriteIfChanged(
      out / "asset_builders.cpp",
      fmt::format("{}tg::AssetBuilders tg::GeneratedAssetBuilders() {{\n  return {{\n{}  }};\n}}\n", builders, list));
}

}  // namespace
}  // namespace tg

int main(int argc, char** argv) try {
  if (argc != 3) {
    fmt::print(stderr, "usage: sheet_code SHEETS OUT\n");
    return 2;
  }
  tg::Generate(argv[1], argv[2]);
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return 1;
}
