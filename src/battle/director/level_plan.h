#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace tg {

struct LevelConfigExcelItem;

// The x, y and z of a spawn point as the sheet has them: x in half fields from the middle, y from -1 to 1 across the
// road or "?" for anywhere on it, and z 1 to drop from the sky.
using SpawnPoint = std::array<std::string, 3>;

// One monster to come.
struct MonsterSpawnData {
  float time = 0;  // On the wave's clock.
  std::string name;
  SpawnPoint xyz;
};

// A wave as the sheet has it: five lists, of which the entries at one place describe a group of monsters.
struct WaveColumns {
  std::string names, points, counts, startTimes, intervals;
};

// What a level's row says of its course.
struct LevelPlan {
  static LevelPlan Of(const LevelConfigExcelItem& row);

  bool PansAt(int wave) const;
  bool BossComesAfter(int wave) const { return haveBoss && wave + 1 == totalWave; }

  std::vector<std::string> homeMonsterList;
  std::vector<bool> lensorMoveConfig;
  int totalWave = 0;
  bool haveBoss = false, isRewardLevel = false;
};

inline constexpr int kMaxWaves = 3;

// Waves count from 1.
WaveColumns ColumnsOfWave(const LevelConfigExcelItem& row, int wave);
// Group by group, not in order of time.
std::vector<MonsterSpawnData> GetWaveSpawnDatas(const WaveColumns& wave);
std::vector<MonsterSpawnData> GetMonsterSpawnDatas(const std::string& name, float start, float interval, int count,
                                                   const SpawnPoint& point);
// The place under the monster root.
Vec3 TempPosToLocalPos(const SpawnPoint& point);

}  // namespace tg
