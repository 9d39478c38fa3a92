#include "data/talent_level_data.h"

#include <nlohmann/json.hpp>

#include "data/saved_json.h"

namespace tg {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::pair<const char*, bool TalentLevelData::*> kMembers[] = {
    {"attackUnlocked", &TalentLevelData::attackUnlocked},
    {"healthUnlocked", &TalentLevelData::healthUnlocked},
    {"defenseUnlocked", &TalentLevelData::defenseUnlocked},
    {"critDamageUnlocked", &TalentLevelData::critDamageUnlocked},
    {"critProbabilityUnlocked", &TalentLevelData::critProbabilityUnlocked},
};

TalentLevelData Read(const Json& record, bool& sound) {
  TalentLevelData level;
  sound &= record.is_object();
  for (const auto& [name, member] : kMembers) {
    if (!record.contains(name)) continue;
    sound &= record[name].is_boolean();
    level.*member = record[name] == true;
  }
  return level;
}

}  // namespace

std::string ToJson(const std::vector<TalentLevelData>& levels) {
  Json list = Json::array();
  for (const TalentLevelData& level : levels) {
    Json record;
    for (const auto& [name, member] : kMembers) record[name] = level.*member;
    list.push_back(std::move(record));
  }
  return list.dump();
}

ParsedTalents TalentsFromJson(std::string_view text) {
  ParsedTalents parsed;
  if (text.empty()) return parsed;
  if (NestsTooDeep(text)) return {.sound = false};
  // Each record is taken as the parser finishes it, so a fault further on does not cost the earlier ones.
  const bool isList = text.find_first_not_of(" \t\r\n") == text.find('[');
  const auto take = [&](int depth, Json::parse_event_t event, Json& value) {
    const bool finished = event == Json::parse_event_t::object_end || event == Json::parse_event_t::array_end ||
                          event == Json::parse_event_t::value;
    if (isList && depth == 1 && finished) parsed.levels.push_back(Read(value, parsed.sound));
    return true;
  };
  const bool whole = Json::parse(text, take, false).is_array();
  parsed.sound &= whole;
  return parsed;
}

}  // namespace tg
