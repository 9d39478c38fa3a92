#pragma once

#include "sources.h"

namespace tg {

// Gives each document with every `extends` and `use` replaced by the document it names. A map with either key starts
// afresh from that document, whatever it would have inherited. Then maps are merged key by key, all else is replaced,
// null removes a key and new keys come last. A document with a fault, such as a cycle, is reported and left out.
Documents ResolveInheritance(const Documents& documents, Report& report);

}  // namespace tg
