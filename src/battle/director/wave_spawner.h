#pragma once

#include "battle/director/level_plan.h"

namespace tg {

class GameManager;

// Puts monsters on the field: a wave's by the clock, and the home page's one at a time.
class WaveSpawner {
 public:
  explicit WaveSpawner(const GameManager& director) : director(director) {}

  // Switches spawning off and forgets the wave.
  void Stop();
  void StartSpawnWaveMonsters(int wave);
  void UpdateSpawnMonster();
  // All have come, and the last has finished dying.
  bool WaveOver() const;

  void CheckNeedSpawnHomeMonster(const std::vector<std::string>& names);
  void RecycleMonsters();

  bool spawnMonsterFlag = false;

 private:
  void SpawnHomeMonster(const std::vector<std::string>& names);
  void SpawnMonster(const std::string& name, const SpawnPoint& point);

  const GameManager& director;
  std::vector<MonsterSpawnData> waveSpawnDatas;
  float waveSpawnMonsterTime = 0;
};

}  // namespace tg
