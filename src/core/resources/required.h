#pragma once

#include <string>

#include "core/resources/resource_loader.h"

namespace tg {

class SkeletonData;

// The loaders answer null for what the content lacks, and most callers go on without it. A few cannot: without the
// scene, a unit's, item's or effect's template, a hero's skeleton or the loading, home and battle panels the game would
// crash, hang or leave the screen blank. Those pass what they were given through this, which ends the run with one
// line that names the path.
template <class Found>
Found Required(Found found, const std::string& assetPath) {
  if (!found) NoArchiveHolds(assetPath);
  return found;
}

// The loads of ResourceLoader that such callers make, each through Required.
TemplatePtr RequiredTemplate(const std::string& path);  // As LoadTemplate takes it, such as "Scene/Main".
inline TemplatePtr RequiredItem(const std::string& name) { return RequiredTemplate("Items/" + name); }
inline TemplatePtr RequiredEffect(const std::string& name) { return RequiredTemplate("Effect/" + name); }
inline TemplatePtr RequiredMonster(const std::string& name) { return RequiredTemplate("Monster/" + name); }
TemplatePtr RequiredHero(int unitLevel);
AssetPtr<SkeletonData> RequiredSpineData(int unitLevel);

}  // namespace tg
