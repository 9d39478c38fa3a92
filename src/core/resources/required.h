#pragma once

#include <string>

#include "engine/scene/template.h"

namespace tg {

[[noreturn]] void NoArchiveHolds(const std::string& assetPath);

// The loaders answer null for what the content lacks, and most callers go on without it. A few cannot: without the
// scene, a unit's, item's or effect's template, a hero's skeleton or the loading, home and battle panels the game would
// crash, hang or leave the screen blank. Those pass what they were given through this, which ends the run with one
// line that names the path.
template <class Found>
Found Required(Found found, const std::string& assetPath) {
  if (!found) NoArchiveHolds(assetPath);
  return found;
}

// The same for a template, given the path that ResourceLoader::LoadTemplate takes, such as "Items/Toast".
inline TemplatePtr RequiredTemplate(TemplatePtr found, const std::string& path) {
  return Required(std::move(found), Template::PathOf(path));
}

}  // namespace tg
