#include "table_checks.h"

namespace tg {

void CheckTables(const ReferenceCheck&) {}

}  // namespace tg
