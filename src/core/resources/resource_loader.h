#pragma once

#include <string>

#include "core/resources/loader.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace tg {

class SkeletonData;

// What the hero table says of a unit level. The table lies above this layer, which is handed it with Provide. Both are
// empty for a level that has no row.
class HeroNames {
 public:
  virtual ~HeroNames() = default;
  virtual std::string TemplateName(int unitLevel) const = 0;
  virtual std::string IconName(int unitLevel) const = 0;
};

// Loads each kind of asset by its short name. All give null, silently, for a path that the archives do not hold, and
// for an asset of another kind. A caller that cannot go on without it says so with Required
// (core/resources/required.h).
class ResourceLoader {
 public:
  template <class T>
  static AssetPtr<T> LoadResource(const std::string& path) {
    return Loader::LoadAsset<T>(path);
  }

  static TemplatePtr LoadTemplate(const std::string& path);
  static TemplatePtr LoadPanel(const std::string& name) { return LoadTemplate("Panels/" + name); }
  static TemplatePtr LoadItem(const std::string& name) { return LoadTemplate("Items/" + name); }
  static TemplatePtr LoadGuider(const std::string& name) { return LoadTemplate("Guide/" + name); }
  static TemplatePtr LoadHero(int unitLevel);
  static std::string HeroTemplatePath(int unitLevel);  // As LoadTemplate takes it.
  static TemplatePtr LoadMonster(const std::string& name) { return LoadTemplate("Monster/" + name); }
  // Prefers the version under Bullet/Sorvella.
  static TemplatePtr LoadBulletEffect(const std::string& folderId, const std::string& name);
  static TemplatePtr LoadEffect(const std::string& name) { return LoadTemplate("Effect/" + name); }

  static AssetPtr<SkeletonData> LoadSpineDataAsset(int unitLevel);

  static SpritePtr LoadHeroHeaderByLevel(int unitLevel);
  // Prop and talent types belong to the layers above: pass the enumerator or its number.
  static SpritePtr LoadPropSprite(auto propType) {
    return LoadRewardSprite("props_" + std::to_string(static_cast<int>(propType)));
  }
  static SpritePtr LoadRewardSprite(const std::string& name) { return LoadSprite("Reward/" + name); }
  static SpritePtr LoadtalentIconSprite(auto talentType, bool isPurchased) {
    return LoadSprite("TalentIcon/" + TalentIconName(static_cast<int>(talentType)) + (isPurchased ? "" : "0"));
  }
  static SpritePtr LoadMapSprite(const std::string& folder, const std::string& name) {
    return LoadSprite("Map/" + folder + "/" + name);
  }

  static const HeroNames& Heroes();

 private:
  static SpritePtr LoadSprite(const std::string& name) { return LoadResource<Sprite>(Sprite::PathOf(name)); }
  static std::string TalentIconName(int talentType);
};

}  // namespace tg
