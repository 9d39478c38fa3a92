/*
 * Turns the text of a level's row into values. LevelPlan::Of gathers what holds for the whole
 * level, while GetWaveSpawnDatas flattens a wave's parallel lists into single timed monsters.
 * Their spawn points stay text until TempPosToLocalPos, so a "?" is drawn afresh on each call.
 */
#include "battle/director/level_plan.h"

#include "core/values/number_utils.h"
#include "data/game_constant.h"
#include "data/sheets/level_config.h"
#include "engine/base/parsing.h"
#include "engine/run/random.h"

namespace tg {
namespace {

std::vector<std::string> Entries(std::string_view list, char separator = ';') {
  const std::vector<std::string_view> pieces = Split(list, separator);
  // The pieces are views into the list; copied to strings, they may outlive it.
  return {pieces.begin(), pieces.end()};
}

constexpr auto ParseFloat = NumberUtils::LocalFloatParse;

}  // namespace

LevelPlan LevelPlan::Of(const LevelConfigExcelItem& row) {
  LevelPlan plan;
  plan.homeMonsterList = Entries(row.HangMonster);
  // Any entry but "0" means a pan.
  for (const std::string& flag : Entries(row.LensorMove)) plan.lensorMoveConfig.push_back(flag != "0");
  // Filled waves are counted, which gives the last wave's number only if there is no gap, as
  // FindLevelFaults demands.
  for (int wave = 1; wave <= kMaxWaves; ++wave) plan.totalWave += !ColumnsOfWave(row, wave).names.empty();
  plan.haveBoss = row.HaveBoss == 1;
  plan.isRewardLevel = row.RewardLevel == 1;
  return plan;
}

bool LevelPlan::PansAt(int wave) const {
  // Waves count from 1 and the list from 0. A wave beyond the list's end does not pan.
  return wave >= 1 && wave <= std::ssize(lensorMoveConfig) && lensorMoveConfig[wave - 1];
}

WaveColumns ColumnsOfWave(const LevelConfigExcelItem& row, int wave) {
  switch (wave) {
    case 1:
      return {row.Phase1Monster, row.Phase1XYZPoint, row.Phase1MonsterCount, row.Phase1StartTime, row.Phase1CDTime};
    case 2:
      return {row.Phase2Monster, row.Phase2XYZPoint, row.Phase2MonsterCount, row.Phase2StartTime, row.Phase2CDTime};
    case 3:
      return {row.Phase3Monster, row.Phase3XYZPoint, row.Phase3MonsterCount, row.Phase3StartTime, row.Phase3CDTime};
    default:
      return {};
  }
}

std::vector<MonsterSpawnData> GetWaveSpawnDatas(const WaveColumns& wave) {
  const auto names = Entries(wave.names), points = Entries(wave.points), counts = Entries(wave.counts),
             startTimes = Entries(wave.startTimes), intervals = Entries(wave.intervals);
  std::vector<MonsterSpawnData> schedule;
  // The names set the number of groups. A shorter list among the others makes at() throw, and
  // surplus entries are ignored.
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto xyz = Entries(points.at(i), ',');
    const auto group = GetMonsterSpawnDatas(names[i], ParseFloat(startTimes.at(i)), ParseFloat(intervals.at(i)),
                                            ParseNumber<int>(counts.at(i)).value(), {xyz.at(0), xyz.at(1), xyz.at(2)});
    schedule.insert(schedule.end(), group.begin(), group.end());
  }
  return schedule;
}

std::vector<MonsterSpawnData> GetMonsterSpawnDatas(const std::string& name, float start, float interval, int count,
                                                   const SpawnPoint& point) {
  std::vector<MonsterSpawnData> group;
  // Start 2, interval 0.5 and count 3 give the times 2, 2.5 and 3. A count of 0 gives no monsters.
  for (int k = 0; k < count; ++k) group.push_back({static_cast<float>(k) * interval + start, name, point});
  return group;
}

Vec3 TempPosToLocalPos(const SpawnPoint& point) {
  const auto& [x, y, z] = point;
  const float across = y == "?" ? Random().Value() * 2 - 1 : ParseFloat(y);
  const float half = (GameConstant::MonsterBornMaxY - GameConstant::MonsterBornMinY) / 2;
  // Maps -1 to MonsterBornMinY and 1 to MonsterBornMaxY. For a road from -4 to 2, half is 3, and
  // 0.5 becomes 1.5 + (2 - 3) = 0.5.
  const float height = across * half + (GameConstant::MonsterBornMaxY - half);
  // The drop raises only y. Depth is taken from the height on the road, so a falling monster
  // already has that of its landing place.
  return {ParseFloat(x) * GameConstant::MonsterBornMaxX(), ParseFloat(z) * GameConstant::MonsterDropHeight + height,
          height * 0.01f};
}

}  // namespace tg
