#pragma once

#include "catalog.h"

namespace tg {

// Writes the folder that the game loads: the built-in resources, the archives, their manifest, the lookup tables, the
// privacy notes of the `content` folder, which stay pages for the browser, and the digest of each file.
// Whatever a built-in asset needs becomes built-in too. Only files that differ are written, and others are removed.
void WriteArchives(Catalog catalog, const std::string& content, const std::string& folder);

}  // namespace tg
