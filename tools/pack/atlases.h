#pragma once

#include "catalog.h"
#include "report.h"

namespace tg {

// Adds a sprite for every symbol of the SVG sheets in the folder, and the atlas pages they lie on. Sheets are drawn and
// pages put together only if the cache folder does not have them yet.
void AddAtlases(const std::string& artFolder, const std::string& cacheFolder, Catalog& catalog, Report& report);

}  // namespace tg
