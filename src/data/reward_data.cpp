#include "data/reward_data.h"

#include <nlohmann/json.hpp>

#include "core/values/saturate.h"

namespace tg {

using Json = nlohmann::ordered_json;

std::string ToJson(const std::vector<RewardData>& rewards) {
  Json list = Json::array();
  for (const RewardData& reward : rewards) {
    list.push_back(
        {{"type", static_cast<int>(reward.type)}, {"count", reward.count}, {"coinShowString", reward.coinShowString}});
  }
  return list.dump();
}

std::optional<std::vector<RewardData>> RewardsFromJson(std::string_view text) try {
  Json list = Json::parse(text);
  if (!list.is_array() && !list.is_null()) return std::nullopt;
  std::vector<RewardData> rewards;
  for (Json& record : list) {
    RewardData reward(static_cast<RewardType>(SaturateReal(record.value("type", 0.0))),
                      SaturateReal(record.value("count", 0.0)));
    if (EnumName(reward.type).empty()) return std::nullopt;
    if (const Json& coins = record["coinShowString"]; !coins.is_null()) coins.get_to(reward.coinShowString);
    rewards.push_back(std::move(reward));
  }
  return rewards;
} catch (const Json::exception&) {
  return std::nullopt;
}

}  // namespace tg
