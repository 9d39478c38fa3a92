#include "core/resources/resource_loader.h"

#include <fmt/core.h>

#include "engine/run/run.h"
#include "engine/run/run_local.h"
#include "engine/skeletons/skeleton_data.h"

namespace tg {
namespace {

const HeroNames& Heroes() {
  const HeroNames* names = Provided<HeroNames>();
  if (!names) throw std::logic_error("ResourceLoader has not been provided with HeroNames");
  return *names;
}

}  // namespace

TemplatePtr ResourceLoader::LoadTemplate(const std::string& path) { return Needed<Template>(Template::PathOf(path)); }

TemplatePtr ResourceLoader::LoadHero(int unitLevel) { return LoadTemplate("Hero/" + Heroes().TemplateName(unitLevel)); }

TemplatePtr ResourceLoader::LoadBulletEffect(const std::string& folderId, const std::string& name) {
  const std::string path = "Bullet" + folderId + "/" + name;
  const TemplatePtr preferred = LoadResource<Template>(Template::PathOf("Bullet/Sorvella/" + path));
  return preferred ? preferred : LoadResource<Template>(Template::PathOf("Bullet/" + path));
}

AssetPtr<SkeletonData> ResourceLoader::LoadSpineDataAsset(int unitLevel) {
  return Needed<SkeletonData>(SkeletonData::PathOf(Heroes().TemplateName(unitLevel)));
}

SpritePtr ResourceLoader::LoadHeroHeaderByLevel(int unitLevel) {
  return LoadSprite("HeroHeader/" + Heroes().IconName(unitLevel));
}

void ResourceLoader::Missing(const std::string& path) {
  throw ContentError(fmt::format("{}: no archive holds {}", Run::Current().Setup().contentDir, path));
}

std::string ResourceLoader::TalentIconName(int talentType) {
  constexpr const char* kNames[] = {"lv", "atk", "hp", "def", "crt", "crtProb"};
  return std::string("talent_icon_") + kNames[talentType > 0 && talentType < std::ssize(kNames) ? talentType : 0];
}

}  // namespace tg
