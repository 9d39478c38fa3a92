#pragma once

#include "reference_check.h"

namespace tg {

// Checks what the design tables refer to. It runs on the finished content, so tables and assets are loaded just as the
// game loads them.
void CheckTables(const ReferenceCheck& check);

}  // namespace tg
