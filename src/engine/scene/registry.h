#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace tg {

// The components that templates may name. Each run has its own, in RunLocal.
class ComponentRegistry {
 public:
  template <class T>
  void Add(std::string name) {
    factories[std::move(name)] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  }
  // Null for a name that was not added.
  std::unique_ptr<Component> Make(const std::string& name) const {
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second();
  }

 private:
  std::map<std::string, std::unique_ptr<Component> (*)()> factories;
};

}  // namespace tg
