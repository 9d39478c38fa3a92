#include "core/resources/required.h"

#include <fmt/core.h>

#include "engine/base/content_error.h"
#include "engine/run/run.h"

namespace tg {

void NoArchiveHolds(const std::string& assetPath) {
  throw ContentError(fmt::format("{}: no archive holds {}", Run::Current().Setup().contentDir, assetPath));
}

}  // namespace tg
