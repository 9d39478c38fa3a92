#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/enums.h"

namespace tg {

// One reward. Coins are held as the text that the player sees, so that what is granted is exactly what was shown.
struct RewardData {
  RewardData() = default;
  RewardData(RewardType type, int count) : type(type), count(count) {}
  RewardData(RewardType type, std::string coinShowString) : type(type), coinShowString(std::move(coinShowString)) {}

  bool operator==(const RewardData&) const = default;

  RewardType type = RewardType::无;
  int count = 0;  // For a unit, its level.
  std::string coinShowString;
};

// The text of the lost-reward journal: [{"type":3,"count":1,"coinShowString":""}]
std::string ToJson(const std::vector<RewardData>& rewards);
// Nothing for a text of another form.
std::optional<std::vector<RewardData>> RewardsFromJson(std::string_view text);

}  // namespace tg
