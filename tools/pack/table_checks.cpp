#include "table_checks.h"

#include <fmt/core.h>

#include "battle/director/level_faults.h"
#include "core/resources/resource_loader.h"
#include "data/game_constant.h"
#include "data/global_excel_data.h"
#include "engine/skeletons/skeleton_data.h"

namespace tg {
namespace {

std::string Row(std::string_view sheet, int id) { return fmt::format("content/sheets/{}.csv, Id {}", sheet, id); }

void CheckHeroes(const ReferenceCheck& check) {
  for (int level = 1; const auto* hero = GlobalExcelData::GetHeroConfig(level); ++level) {
    const std::string row = Row("HeroConfig", level);
    check.Term(row, hero->NameId);
    check.Found(ResourceLoader::LoadSpineDataAsset(level), row, "skeleton", hero->Template);
    check.Found(ResourceLoader::LoadHeroHeaderByLevel(level), row, "head", hero->Icon);
  }
}

void CheckLevels(const ReferenceCheck& check) {
  for (int id = 1; const auto* level = GlobalExcelData::GetLevelConfig(id); ++id) {
    for (const char* picture : {"map", "sky", "guardBar"}) {
      check.Found(ResourceLoader::LoadMapSprite(level->MapName, picture), Row("LevelConfig", id), "sprite",
                  "Map/" + level->MapName + "/" + picture);
    }
    for (const auto& [column, fault] : FindLevelFaults(*level, GlobalExcelData::GetMonsterConfig)) {
      check.Expect(false, Row("LevelConfig", id) + ", column " + column, fault);
    }
  }
  const int last = GameConstant::MaxGameLevel();
  check.Expect(GlobalExcelData::GetLevelConfig(last) != nullptr, Row("LevelConfig", last), "the last level has no row");
}

void CheckTasks(const ReferenceCheck& check) {
  for (const auto& [id, task] : GlobalExcelData::GetTaskConfig()) {
    check.Term(Row("TaskConfig", id), std::to_string(task->LanguageId));
  }
}

}  // namespace

void CheckTables(const ReferenceCheck& check) {
  GameConstant::SetDefaultValue();
  CheckHeroes(check);
  CheckLevels(check);
  CheckTasks(check);
}

}  // namespace tg
