#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// Which talents of one level have been bought.
struct TalentLevelData {
  bool attackUnlocked = false;
  bool healthUnlocked = false;
  bool defenseUnlocked = false;
  bool critDamageUnlocked = false;
  bool critProbabilityUnlocked = false;

  bool operator==(const TalentLevelData&) const = default;
};

// The saved form: an array in which the first record is level 1's.
std::string ToJson(const std::vector<TalentLevelData>& levels);

struct ParsedTalents {
  std::vector<TalentLevelData> levels;
  bool sound = true;
};
// Of a damaged text it keeps all that can be read before the damage, and of one nested too deep, nothing. Of a list
// longer than `most`, it reads the first `most` records only, and the text is not sound.
ParsedTalents TalentsFromJson(std::string_view text, std::size_t most = SIZE_MAX);

}  // namespace tg
