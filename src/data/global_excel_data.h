#pragma once

#include "data/sheets/bullet_config.h"
#include "data/sheets/global_config.h"
#include "data/sheets/hero_config.h"
#include "data/sheets/hero_head_config.h"
#include "data/sheets/level_config.h"
#include "data/sheets/monster_config.h"
#include "data/sheets/passes_grow_config.h"
#include "data/sheets/passes_season_config.h"
#include "data/sheets/reward_pack_config.h"
#include "data/sheets/shop_lensor_config.h"
#include "data/sheets/sign_config.h"
#include "data/sheets/talent_config.h"
#include "data/sheets/task_config.h"
#include "data/sheets/turntable_config.h"

namespace tg {

// The one way to the design tables. Each is loaded at its first lookup and stays for the run, so a row may be kept. A
// table that is missing or damaged throws a ContentError. A run that was handed a table with Provide uses that one
// (see tests/support/tables.h).
//
// The row types are generated: their fields are the columns of content/sheets/NAME.csv.
class GlobalExcelData {
 public:
  // Null when there is no such row.
  static const ShopLensorConfigExcelItem* GetShopLensorConfigByLevel(int level);
  static const LevelConfigExcelItem* GetLevelConfig(int level);
  static const HeroConfigExcelItem* GetHeroConfig(int level);
  static const HeroHeadConfigExcelItem* GetHeroHeadConfigByLevel(int level);
  static const TalentConfigExcelItem* GetTalentConfigByLevel(int level);
  static const BulletConfigExcelItem* GetBulletConfig(int id);
  static const RewardPackConfigExcelItem* GetRewardPackConfig(int id);
  static const SignConfigExcelItem* GetSignConfigByDay(int day);
  static const MonsterConfigExcelItem* GetMonsterConfig(std::string_view name);  // Spaces in the name are ignored.

  // 0 when there is no such row.
  static int GetGlobalConfig(std::string_view name);

  static const ExcelIndex<int, TaskConfigExcelItem>& GetTaskConfig();
  static const ExcelIndex<int, TurntableConfigExcelItem>& GetTurntableConfig();
  static const ExcelIndex<int, TalentConfigExcelItem>& GetTalentConfig();
  static const ExcelIndex<int, PassesGrowConfigExcelItem>& GetPassesGrowConfig();
  static const ExcelIndex<int, PassesSeasonConfigExcelItem>& GetPassesSeasonConfig();

  static void LoadPassesGrowConfig() { GetPassesGrowConfig(); }
  static void LoadPassesSeasonConfig() { GetPassesSeasonConfig(); }
  // In the order of the sheet.
  static const std::vector<PassesGrowConfigExcelItem>& GetAllPassesGrowConfig();
  static const std::vector<PassesSeasonConfigExcelItem>& GetAllPassesSeasonConfig();
};

}  // namespace tg
