#pragma once

#include <gtest/gtest.h>

#include "battle/director/game_manager.h"
#include "battle/stage/guard_bar_root.h"
#include "battle/units/role_factory.h"
#include "core/values/time_utils.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/prefs/prefs.h"
#include "playtest/player.h"

namespace tg {

// The real game in a battle that has no waves: the test puts the monsters on the field. The level's base health is
// 1000, and the hero holds its fire until it is armed.
class Arena : public testing::Test {
 protected:
  Arena() {
    Prefs::SetInt("GameLevel", 5);
    Prefs::SetString("LastSignDate", TimeUtils::GetDateToday());
    player.WaitUntil([] { return !Scene::Current().FindAll<Monster>().empty() && Game().player; }, 30);
    level = *Game().levelConfig;
    level.HpBase = "1000";
    Game().levelConfig = &level;
    Game().state = GameState::战斗;
    Game().ExitHomePage();
    Game().guardBarRoot->Self().SetActive(false);
    UseHero(1).attackRange = 0;
    player.Wait(2);
  }

  static GameManager& Game() { return GameManager::Instance(); }
  static Hero& TheHero() { return *Game().player; }

  // Armed, and with a damage of 100 that is never critical.
  static Hero& UseHero(int unitLevel) {
    LocalData::SetMergeLevel(unitLevel);
    Game().ChangeHomePlayer();
    TheHero().damage = 100;
    TheHero().critProbability = 0;
    TheHero().health = TheHero().maxHp = 3000;
    return TheHero();
  }

  // It has 1000 health and drops no chests, and only walks if it is given a speed.
  static Monster& Spawn(std::string_view name, Vec2 at, float speed = 0) {
    MonsterConfigExcelItem row = *GlobalExcelData::GetMonsterConfig(name);
    row.HpRatio = 1;
    row.MoveSpeed = speed;
    row.BoxProbability = 0;
    Monster& monster = RoleFactory::SpawnMonster(row.TemplateName, *Game().monsterRoot);
    monster.SetBornPos(Vec3(at, 0));
    monster.Init(row);
    return monster;
  }

  static int Lost(const Role& role) { return (role.maxHp - role.health).ToInt(); }
  bool FieldClears(double seconds) {
    return player.WaitUntil([] { return Game().monsterRoot->Children().empty(); }, seconds);
  }
  // Whether every bullet, striker, number and coin goes back to its pool.
  bool EffectsEnd() {
    return player.WaitUntil([] { return Game().effectRoot->Children().empty(); }, 5);
  }

  LevelConfigExcelItem level;
  Player player;
};

}  // namespace tg
