#include "battle/units/role_factory.h"

#include "core/pools/pool_manager.h"
#include "core/resources/required.h"
#include "core/resources/resource_loader.h"
#include "data/global_excel_data.h"

namespace tg {

Hero& RoleFactory::SpawnHero(int level, Object& parent, bool isNewLevel) {
  const HeroConfigExcelItem& config = *GlobalExcelData::GetHeroConfig(level);
  Object& object =
      *PoolManager::Instance().Spawn(RequiredTemplate(ResourceLoader::LoadHero(level), "Hero/" + config.Template));
  object.SetParent(&parent);
  Hero& hero = object.Require<Hero>();
  hero.Init(config, isNewLevel);
  return hero;
}

Monster& RoleFactory::SpawnMonster(const std::string& templateName, Object& parent) {
  Object& object = *PoolManager::Instance().Spawn(
      RequiredTemplate(ResourceLoader::LoadMonster(templateName), "Monster/" + templateName));
  object.SetParent(&parent);
  return object.Require<Monster>();
}

}  // namespace tg
