/*
 * Spells the keys under which LocalData's values lie in Prefs. Fixed keys are constants, while a
 * key that varies by type, level, tier, day or version is built with its number inside. The
 * accessors and MendSavedValues use the same names, so a changed spelling would leave the old
 * entry unread.
 */
#pragma once

#include <string>
#include <string_view>

#include "data/enums.h"

// The keys of LocalData. Saved games depend on their spelling.
namespace tg::keys {

inline constexpr std::string_view kCoinCount = "CoinCount";
inline constexpr std::string_view kDiamondCount = "DiamondCount";
inline constexpr std::string_view kDiamondsInFlight = "DiamondsInFlight";
inline constexpr std::string_view kSpeedUpTime = "SpeedUpTime";
inline constexpr std::string_view kGameLevel = "GameLevel";
inline constexpr std::string_view kMergeLevel = "MergeLevel";
// A comma list of level numbers, tested by IsGet and extended by SetGet.
inline constexpr std::string_view kCompletedLevel = "CompletedLevel";
inline constexpr std::string_view kOpenedLevel = "OpenedLevel";
// JSON text in which a record's position gives its level.
inline constexpr std::string_view kTalentLevelDatas = "TalentLevelDatas";
inline constexpr std::string_view kLostRewardDatas = "LostRewardDatas";
inline constexpr std::string_view kSlotItemLevels = "SlotItemLevels";
inline constexpr std::string_view kPlayerHealthRatio = "PlayerHealthRatio";
inline constexpr std::string_view kLastOnLineTime = "LastOnLineTime";
inline constexpr std::string_view kShowedLevelLimitPanel = "ShowedLevelLimitPanel";
inline constexpr std::string_view kIsEffectEnable = "IsEffectEnable";
inline constexpr std::string_view kIsBgmEnable = "IsBgmEnable";
inline constexpr std::string_view kLastSignDate = "LastSignDate";
inline constexpr std::string_view kLastSignDays = "LastSignDays";
inline constexpr std::string_view kLastTurntableDate = "LastTurntableDate";
inline constexpr std::string_view kLastFreeDiamondDate = "LastFreeDiamondDate";
inline constexpr std::string_view kHasGotPassesGrowRewardLevel = "HasGotPassesGrowRewardLevel";
inline constexpr std::string_view kSeasonPassesActivation = "SeasonPassesActivation";
// A time stamp in seconds, saved as text.
inline constexpr std::string_view kSeasonPassesEndTime = "SeasonPassesEndTime";

// The two tracks keep separate lists of claimed levels, so claiming one leaves the other open.
constexpr std::string_view GrowReward(bool isPurchase) { return isPurchase ? "GrowReward_Purchase" : "GrowReward"; }
constexpr std::string_view SeasonReward(bool isPurchase) {
  return isPurchase ? "SeasonReward_Purchase" : "SeasonReward";
}

// The enumerator's number is part of the key: value 3 gives "Prop3Count". Renumbering PropType
// would attach saved counts to other props.
inline std::string PropCount(PropType type) { return "Prop" + std::to_string(static_cast<int>(type)) + "Count"; }
// TaskType's numbers are bound to saved games in the same way.
inline std::string TaskCount(TaskType type) { return "TaskType" + std::to_string(static_cast<int>(type)) + "Count"; }
inline std::string BuyCount(int level) { return "Level" + std::to_string(level) + "BuyCount"; }
inline std::string RewardPackState(int tier) { return "RewardPack" + std::to_string(tier) + "State"; }
inline std::string SignRewardState(int day) { return "SignRewardState" + std::to_string(day); }
// Another version code means another key, so a group is drawn anew for it.
inline std::string ABTestGroup(int versionCode) { return "ABTestGroup" + std::to_string(versionCode); }

// Where the text of a value that had to be mended is kept.
inline std::string Damaged(std::string_view key) { return std::string(key) + "_Damaged"; }

}  // namespace tg::keys
