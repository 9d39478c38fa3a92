#pragma once

#include <string>

#include "battle/units/hero.h"
#include "battle/units/monster.h"

namespace tg {

// Takes fighters out of the pools. The caller places them.
class RoleFactory {
 public:
  static Hero& SpawnHero(int level, Object& parent, bool isNewLevel);
  // It is not ready until it has been given SetBornPos and then Init.
  static Monster& SpawnMonster(const std::string& templateName, Object& parent);
};

}  // namespace tg
