/*
 * Takes a unit from the pool and puts it under its parent, then initializes a hero at once but
 * leaves a monster to the caller, because its Init depends on a position that is not known here.
 */
#include "battle/units/role_factory.h"

#include "core/pools/pool_manager.h"
#include "core/resources/required.h"
#include "data/global_excel_data.h"

namespace tg {

Hero& RoleFactory::SpawnHero(int level, Object& parent, bool isNewLevel) {
  Object& object = *PoolManager::Instance().Spawn(RequiredHero(level));
  object.SetParent(&parent);
  Hero& hero = object.Require<Hero>();
  hero.Init(*GlobalExcelData::GetHeroConfig(level), isNewLevel);
  return hero;
}

Monster& RoleFactory::SpawnMonster(const std::string& templateName, Object& parent) {
  Object& object = *PoolManager::Instance().Spawn(RequiredMonster(templateName));
  object.SetParent(&parent);
  return object.Require<Monster>();
}

}  // namespace tg
