/*
 * Builds asset paths from unit levels, folders and short names, and passes them to the shared
 * load. Hero names come from the provided HeroNames, so that has to be in place before the first
 * hero load.
 */
#include "core/resources/resource_loader.h"

#include "engine/run/run_local.h"
#include "engine/skeletons/skeleton_data.h"

namespace tg {

const HeroNames& ResourceLoader::Heroes() {
  const HeroNames* names = Provided<HeroNames>();
  if (!names) throw std::logic_error("ResourceLoader has not been provided with HeroNames");
  return *names;
}

TemplatePtr ResourceLoader::LoadTemplate(const std::string& path) {
  return LoadResource<Template>(Template::PathOf(path));
}

std::string ResourceLoader::HeroTemplatePath(int unitLevel) { return "Hero/" + Heroes().TemplateName(unitLevel); }

TemplatePtr ResourceLoader::LoadHero(int unitLevel) { return LoadTemplate(HeroTemplatePath(unitLevel)); }

TemplatePtr ResourceLoader::LoadBulletEffect(const std::string& folderId, const std::string& name) {
  const std::string path = "Bullet" + folderId + "/" + name;
  // Folder id "3" and name "fire" try Bullet/Sorvella/Bullet3/fire first, then
  // Bullet/Bullet3/fire.
  const TemplatePtr preferred = LoadTemplate("Bullet/Sorvella/" + path);
  return preferred ? preferred : LoadTemplate("Bullet/" + path);
}

AssetPtr<SkeletonData> ResourceLoader::LoadSpineDataAsset(int unitLevel) {
  return LoadResource<SkeletonData>(SkeletonData::PathOf(Heroes().TemplateName(unitLevel)));
}

SpritePtr ResourceLoader::LoadHeroHeaderByLevel(int unitLevel) {
  return LoadSprite("HeroHeader/" + Heroes().IconName(unitLevel));
}

std::string ResourceLoader::TalentIconName(int talentType) {
  constexpr const char* kNames[] = {"lv", "atk", "hp", "def", "crt", "crtProb"};
  // Type 2 gives "talent_icon_hp". Zero, negative numbers and those from 6 up fall back to
  // "talent_icon_lv", so the index stays within the array.
  return std::string("talent_icon_") + kNames[talentType > 0 && talentType < std::ssize(kNames) ? talentType : 0];
}

}  // namespace tg
