#pragma once

#include <filesystem>
#include <string_view>

#include "excel_medium_data.h"

namespace tg {

// A sheet is CSV: a row of descriptions, a row of names, a row of types, then data. A row whose first cell starts with
// "#" is skipped, and so is a column whose name does. Both throw a SheetError.
ExcelMediumData ParseSheet(const std::filesystem::path& path, std::string_view csv);
// Every *.csv in the folder, by name.
std::vector<ExcelMediumData> ReadSheets(const std::filesystem::path& folder);

// The file's bytes; empty when it is missing.
std::string ReadWholeFile(const std::filesystem::path& path);
// Makes the folder if need be, and replaces the file.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tg
