#pragma once

#include "engine/run/run.h"

namespace tg {

// The setup with the game's packed content, which the target `content` builds: RunTest(WithContent()).
RunSetup WithContent(RunSetup setup = {});

}  // namespace tg
