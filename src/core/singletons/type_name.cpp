/*
 * Turns a type's mangled name into a readable one without this program's namespaces.
 */
#include "core/singletons/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tg {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free, and gives null on failure.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  std::string name = readable ? readable.get() : type.name();
  for (const std::string_view scope : {"tg::", "(anonymous namespace)::"}) {
    // Repeats for nested names: "tg::Foo<tg::Bar>" becomes "Foo<Bar>".
    for (std::size_t at; (at = name.find(scope)) != std::string::npos;) name.erase(at, scope.size());
  }
  return name;
}

}  // namespace tg
