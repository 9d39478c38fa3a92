/*
 * Looks a term up by key and reports it if missing.
 */
#include "reference_check.h"

#include "engine/text/terms.h"

namespace tg {

void ReferenceCheck::Term(const std::string& where, const std::string& key) const {
  Found(Terms::Has(key), where, "term", key);
}

}  // namespace tg
