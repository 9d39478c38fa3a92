#pragma once

#include "engine/base/yaml.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"

namespace tg {

template <class T>
void Register(const std::string& name) {
  RunLocal<ComponentRegistry>().Add<T>(name);
}

// Faults in it are blamed on the file "text".
inline Template TemplateOf(const std::string& yaml) { return {"Copy", ParseYaml(yaml)}; }

}  // namespace tg
