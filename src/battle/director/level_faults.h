#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tg {

struct LevelConfigExcelItem;

struct LevelFault {
  std::string column, fault;
};

// All that would keep a level's row from being played to its end. The content build refuses a row that has any.
std::vector<LevelFault> FindLevelFaults(const LevelConfigExcelItem& row,
                                        const std::function<bool(const std::string& name)>& isMonster);

}  // namespace tg
