#pragma once

#include "sources.h"

namespace tg {

// Joins the files of terms into one map. Reports a key that is given twice, a language that is missing or is no key of
// `languages`, and a translation that does not use the same {0}, {1}, ... as the others.
Value JoinTerms(const Documents& files, const Value& languages, Report& report);

}  // namespace tg
