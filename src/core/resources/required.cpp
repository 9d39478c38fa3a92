/*
 * Pairs each load with the full asset path behind it, so that a null result is reported by the
 * path that was looked up and not by a short name or level.
 */
#include "core/resources/required.h"

#include "engine/skeletons/skeleton_data.h"

namespace tg {

TemplatePtr RequiredTemplate(const std::string& path) {
  return Required(ResourceLoader::LoadTemplate(path), Template::PathOf(path));
}

TemplatePtr RequiredHero(int unitLevel) {
  return Required(ResourceLoader::LoadHero(unitLevel), Template::PathOf(ResourceLoader::HeroTemplatePath(unitLevel)));
}

AssetPtr<SkeletonData> RequiredSpineData(int unitLevel) {
  return Required(ResourceLoader::LoadSpineDataAsset(unitLevel),
                  SkeletonData::PathOf(ResourceLoader::Heroes().TemplateName(unitLevel)));
}

}  // namespace tg
