/*
 * Keeps a list of timed spawn records and a clock. StartSpawnWaveMonsters fills the list,
 * UpdateSpawnMonster advances the clock and takes out what is due, and WaveOver reads both along
 * with the monster root. Home monsters bypass the list but share the flag and the root.
 */
#include "battle/director/wave_spawner.h"

#include <stdexcept>

#include "battle/director/game_manager.h"
#include "battle/units/role_factory.h"
#include "core/pools/pool_manager.h"
#include "data/global_excel_data.h"
#include "engine/run/random.h"
#include "engine/run/time.h"

namespace tg {

void WaveSpawner::Stop() {
  spawnMonsterFlag = false;
  waveSpawnMonsterTime = 0;
  waveSpawnDatas.clear();
}

void WaveSpawner::StartSpawnWaveMonsters(int wave) {
  // The clock is left as it is. Stop sets it to zero, and without that between waves the early
  // records would come at once.
  waveSpawnDatas = GetWaveSpawnDatas(ColumnsOfWave(*director.levelConfig, wave));
  Log::Info("第{}波一共{}只怪", wave, waveSpawnDatas.size());
  spawnMonsterFlag = true;
}

void WaveSpawner::UpdateSpawnMonster() {
  // After the last record the clock keeps its value, by which WaveOver tells a finished wave from
  // one not begun.
  if (waveSpawnDatas.empty()) return;
  waveSpawnMonsterTime += Time::Delta();
  for (auto record = waveSpawnDatas.begin(); record != waveSpawnDatas.end();) {
    // At 2.5 on the clock, records for 1 and 2.5 come and one for 3 waits. The list needs no
    // order.
    if (record->time > waveSpawnMonsterTime) {
      ++record;
      continue;
    }
    const MonsterSpawnData due = std::move(*record);
    record = waveSpawnDatas.erase(record);
    SpawnMonster(due.name, due.xyz);
  }
}

bool WaveSpawner::WaveOver() const {
  return waveSpawnMonsterTime > 0 && waveSpawnDatas.empty() && director.monsterRoot->Children().empty();
}

void WaveSpawner::CheckNeedSpawnHomeMonster(const std::vector<std::string>& names) {
  if (spawnMonsterFlag && director.monsterRoot->Children().empty()) SpawnHomeMonster(names);
}

void WaveSpawner::RecycleMonsters() {
  // Walks a copy, so the loop holds even if despawning changes the root's children.
  for (Object* monster : std::vector(director.monsterRoot->Children())) PoolManager::Instance().Despawn(*monster);
}

void WaveSpawner::SpawnHomeMonster(const std::vector<std::string>& names) {
  SpawnMonster(names.at(Random().Below(static_cast<int>(names.size()))), {"1", "?", "0"});
}

void WaveSpawner::SpawnMonster(const std::string& name, const SpawnPoint& point) {
  const MonsterConfigExcelItem* row = GlobalExcelData::GetMonsterConfig(name);
  if (!row) throw std::runtime_error("no monster is named " + name);
  Monster& monster = RoleFactory::SpawnMonster(row->TemplateName, *director.monsterRoot);
  monster.SetBornPos(TempPosToLocalPos(point));
  monster.Init(*row);
}

}  // namespace tg
