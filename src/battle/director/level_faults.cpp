/*
 * Checks the text columns of a level's row and gathers the faults it finds instead of stopping at
 * the first. FindLevelFaults looks for the last filled wave and has RowCheck test each wave up to
 * it. The checks follow the way level_plan.cpp reads the columns: lists split at semicolons, with
 * one entry per monster group.
 */
#include "battle/director/level_faults.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/director/level_plan.h"
#include "core/values/number_utils.h"
#include "data/sheets/level_config.h"
#include "engine/base/parsing.h"

namespace tg {
namespace {

bool IsNumber(std::string_view text) { return ParseNumber<float>(text).has_value(); }
bool IsCount(std::string_view text) { return ParseNumber<int>(text).has_value(); }

// Only y may be left to chance: "0.5,?,1" passes, "?,0,1" does not.
bool IsPoint(std::string_view text) {
  const auto xyz = Split(text, ',');
  return xyz.size() == 3 && IsNumber(xyz[0]) && (xyz[1] == "?" || IsNumber(xyz[1])) && IsNumber(xyz[2]);
}

struct RowCheck {
  void Amount(const char* column, const std::string& text, int least) {
    try {
      // A text the parser rejects with invalid_argument and a number below the least end in the
      // same fault.
      if (NumberUtils::LocalBigNumParse(text) >= least) return;
    } catch (const std::invalid_argument&) {
    }
    faults.push_back({column, fmt::format("'{}' is not a whole number of {} or more", text, least)});
  }

  void Monsters(const std::string& column, const std::string& list) {
    for (std::string_view name : Split(list, ';')) {
      if (!isMonster(std::string(name))) faults.push_back({column, fmt::format("there is no monster '{}'", name)});
    }
  }

  void List(const std::string& column, const std::string& list, std::size_t length,
            bool (*readable)(std::string_view)) {
    const auto entries = Split(list, ';');
    // A wrong length is reported alone, without reading the entries: two names with the counts "3"
    // give "has 1 entries for 2 monsters".
    if (entries.size() != length) {
      return faults.push_back({column, fmt::format("has {} entries for {} monsters", entries.size(), length)});
    }
    for (std::string_view entry : entries) {
      if (!readable(entry)) faults.push_back({column, fmt::format("cannot read '{}'", entry)});
    }
  }

  void Wave(const std::string& phase, const WaveColumns& wave) {
    const std::size_t before = faults.size(), groups = Split(wave.names, ';').size();
    Monsters(phase + "Monster", wave.names);
    List(phase + "XYZPoint", wave.points, groups, IsPoint);
    List(phase + "MonsterCount", wave.counts, groups, IsCount);
    List(phase + "StartTime", wave.startTimes, groups, IsNumber);
    List(phase + "CDTime", wave.intervals, groups, IsNumber);
    // GetWaveSpawnDatas throws on short lists and unreadable counts, so it is tried only if this
    // wave has added no fault. It catches counts such as "0;0", which are readable but spawn
    // nothing.
    if (faults.size() == before && GetWaveSpawnDatas(wave).empty()) {
      faults.push_back({phase + "MonsterCount", "the wave has no monsters"});
    }
  }

  const std::function<bool(const std::string&)>& isMonster;
  std::vector<LevelFault> faults;
};

}  // namespace

std::vector<LevelFault> FindLevelFaults(const LevelConfigExcelItem& row,
                                        const std::function<bool(const std::string&)>& isMonster) {
  RowCheck check{isMonster, {}};
  check.Amount("HpBase", row.HpBase, 1);
  check.Amount("CoinBase", row.CoinBase, 0);
  check.Monsters("HangMonster", row.HangMonster);

  // Stops at 1 at the lowest, so a row without waves still gets a fault for Phase1. If only the
  // second of three waves is empty, this stays 3 and the gap is reported below.
  int lastWave = kMaxWaves;
  while (lastWave > 1 && ColumnsOfWave(row, lastWave).names.empty()) --lastWave;
  for (int wave = 1; wave <= lastWave; ++wave) {
    const std::string phase = fmt::format("Phase{}", wave);
    const WaveColumns columns = ColumnsOfWave(row, wave);
    if (columns.names.empty()) {
      check.faults.push_back({phase + "Monster", "waves must be filled from the first on, without a gap"});
    } else {
      check.Wave(phase, columns);
    }
  }
  // Extra entries are let through, since PansAt looks up only the place of the wave asked for.
  if (std::ssize(Split(row.LensorMove, ';')) < lastWave) {
    check.faults.push_back({"LensorMove", fmt::format("needs an entry for each of the {} waves", lastWave)});
  }
  return check.faults;
}

}  // namespace tg
