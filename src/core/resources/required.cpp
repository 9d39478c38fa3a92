#include "core/resources/required.h"

#include <fmt/core.h>

#include "engine/base/content_error.h"
#include "engine/run/run.h"
#include "engine/skeletons/skeleton_data.h"

namespace tg {

void NoArchiveHolds(const std::string& assetPath) {
  throw ContentError(fmt::format("{}: no archive holds {}", Run::Current().Setup().contentDir, assetPath));
}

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
