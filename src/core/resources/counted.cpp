/*
 * Takes one reference away, and throws with the type and url when none is left.
 */
#include "core/resources/counted.h"

#include <fmt/core.h>

#include <stdexcept>

namespace tg::ResourceFramework {

void Counted::ReduceReference() {
  if (reference == 0)
    throw std::runtime_error(fmt::format("{}.ReduceReference() less than 0,url:{}.", TypeName(), url));
  --reference;
}

}  // namespace tg::ResourceFramework
