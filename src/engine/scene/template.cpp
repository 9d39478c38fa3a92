/*
 * Turns a template into a live copy or a mere check, leaving the building to TemplateCopy.
 */
#include "engine/scene/template.h"

#include "engine/scene/object.h"
#include "engine/scene/template_copy.h"

namespace tg {

std::string Template::PathOf(std::string_view name) {
  return "Assets/MainResources/Prefabs/" + std::string(name) + ".prefab";
}

Object& Template::Instantiate(Object* parent) const {
  Object& copy = TemplateCopy(nullptr).Make(name, root, parent);
  // Make returns the copy switched off, so the root's own `active` is applied here, and a missing
  // one means on.
  const Value* active = root.Find("active");
  copy.SetActive(!active || active->AsBool());
  return copy;
}

TemplateNeeds Template::Check() const {
  TemplateNeeds needs;
  TemplateCopy(&needs).Make(name, root, nullptr).Destroy();
  return needs;
}

}  // namespace tg
