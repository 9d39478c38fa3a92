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

// What a journal's text holds. A record that the game could not have written is left out: a member missing or of
// another kind, a type that does not exist, a count that is negative, fractional or beyond an int, a unit above the
// highest level, coins that are no amount, or more than can be shown.
struct ReadRewards {
  std::vector<RewardData> sound;
  std::string unsound;  // Those left out, as a JSON list; empty when there are none.
};
// Nothing for a text that is no JSON list, or one nested too deep to read.
std::optional<ReadRewards> RewardsFromJson(std::string_view text);

}  // namespace tg
