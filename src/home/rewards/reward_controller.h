#pragma once

#include <string>
#include <vector>

#include "data/reward_data.h"
#include "engine/render/sprite.h"

namespace tg {

// Makes rewards concrete, grants them, and keeps the journal of those that are on screen but not yet claimed, so that a
// run which ends on such a popup still delivers them at the next start.
class RewardController {
 public:
  // Turns a coin tier, a random unit or a random prop into what it stands for. Gives the same record, or null for one
  // that is to be dropped.
  static RewardData* FormatRewardData(RewardData& reward);
  // The same for a list, without those that are dropped.
  static std::vector<RewardData> FormatRewardDatas(std::vector<RewardData> rewards);
  // For tables that keep counts as text: coins as they are shown, anything else in decimal.
  static RewardData FormatStringCountRewardData(RewardType type, const std::string& count);
  static int GetRandomRewardRoleLevel();

  // Grants formatted rewards. A unit that finds the board full is lost.
  static void GetReward(const std::vector<RewardData>& rewards, int ratio = 1);

  static SpritePtr GetRewardSprite(RewardType type, int count);  // Null for a type without a picture.
  static std::string GetRewardText(const RewardData& reward);    // "x12.3k", "Lv.4"; empty for an unformatted type.

  static void PreSetLostRewardDatas(const std::vector<RewardData>& rewards);
  static void CleanLostRewardDatas();
  static void RestoreLostRewardDatas();
};

}  // namespace tg
