#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/value.h"

namespace tg {

class Object;

// All that a template names outside itself, with the place where it does so.
struct TemplateNeeds {
  struct Need {
    std::string name, where;
  };
  std::vector<Need> assets, terms;
};

// A tree of objects and components to copy into the scene. docs/templates.md describes what it is written in; here
// every `extends` and `use` has already been resolved.
class Template final : public Asset {
 public:
  Template(std::string name, Value root) : name(std::move(name)), root(std::move(root)) {}
  static std::string PathOf(std::string_view name);

  // Builds and binds the whole copy, and only then lets its components be created. The copy has the template's name
  // and local placement. Throws a ContentError for whatever does not resolve.
  Object& Instantiate(Object* parent = nullptr) const;
  // Builds and binds a copy that never comes to life, for the content build.
  TemplateNeeds Check() const;

  const std::string name;  // The file's own, without folders.

 private:
  Value root;
};

using TemplatePtr = AssetPtr<Template>;

}  // namespace tg
