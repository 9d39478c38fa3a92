/*
 * Writes rewards as a JSON list and reads them back record by record, so that a bad record costs
 * only itself. The nesting check comes before the parse, and each record then goes to the sound
 * list or, unchanged, to the unsound one. Units are checked against MaxMergeLevel, so GameConstant
 * must have loaded it first.
 */
#include "data/reward_data.h"

#include <nlohmann/json.hpp>

#include <climits>

#include "core/values/number_utils.h"
#include "data/game_constant.h"
#include "data/saved_json.h"

namespace tg {

using Json = nlohmann::ordered_json;

std::string ToJson(const std::vector<RewardData>& rewards) {
  Json list = Json::array();
  for (const RewardData& reward : rewards) {
    // The ordered JSON type keeps the members in this order; the library's default type would sort
    // them by name.
    list.push_back(
        {{"type", static_cast<int>(reward.type)}, {"count", reward.count}, {"coinShowString", reward.coinShowString}});
  }
  return list.dump();
}

namespace {

// Tested on the JSON value, before get<int> could cut 4294967297 down to 1.
bool IsCount(const Json& value, int most = INT_MAX) { return value.is_number_integer() && value >= 0 && value <= most; }

std::optional<RewardData> SoundReward(const Json& record) {
  if (!record.is_object()) return std::nullopt;
  const auto type = record.find("type"), count = record.find("count"), coins = record.find("coinShowString");
  if (type == record.end() || count == record.end() || coins == record.end()) return std::nullopt;
  if (!IsCount(*type) || !IsCount(*count) || !coins->is_string()) return std::nullopt;

  RewardData reward(RewardType{type->get<int>()}, count->get<int>());
  coins->get_to(reward.coinShowString);
  // A number without an enumerator has no name: 12 is the last reward type, so 13 is refused.
  if (EnumName(reward.type).empty()) return std::nullopt;
  if (reward.type == RewardType::角色 && !IsCount(*count, GameConstant::MaxMergeLevel())) return std::nullopt;
  if (reward.type == RewardType::金币 && !reward.coinShowString.empty()) {
    const std::optional<BigInt> amount = NumberUtils::ParseSavedAmount(reward.coinShowString);
    if (!amount || *amount < 0 || *amount > NumberUtils::LargestShownAmount()) return std::nullopt;
  }
  return reward;
}

}  // namespace

std::optional<ReadRewards> RewardsFromJson(std::string_view text) {
  if (NestsTooDeep(text)) return std::nullopt;
  // With exceptions off, a broken text gives a discarded value, which is neither list nor null and
  // is refused below. A JSON null passes and yields no records.
  const Json list = Json::parse(text, nullptr, false);
  if (!list.is_array() && !list.is_null()) return std::nullopt;
  ReadRewards read;
  Json unsound = Json::array();
  for (const Json& record : list) {
    if (auto reward = SoundReward(record)) {
      read.sound.push_back(std::move(*reward));
    } else {
      unsound.push_back(record);
    }
  }
  if (!unsound.empty()) read.unsound = unsound.dump();
  return read;
}

}  // namespace tg
