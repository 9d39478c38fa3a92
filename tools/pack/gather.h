#pragma once

#include "catalog.h"
#include "pack_options.h"
#include "report.h"

namespace tg {

// Reads all sources and turns them into assets. What templates and skeletons need is not known yet.
Catalog Gather(const PackOptions& options, Report& report);

}  // namespace tg
