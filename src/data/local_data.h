#pragma once

#include <map>

#include "core/values/big_int.h"
#include "data/enums.h"
#include "data/reward_data.h"
#include "data/talent_level_data.h"

namespace tg {

// The player's saved progress. Every setter takes effect at once and is saved with the frame, and reading is cheap
// enough for every frame. Counts stop at the largest int instead of wrapping. The operations live under store/.
class LocalData {
 public:
  // Balances. A change of coins raises GameEvent::金币变化, one of diamonds 钻石变化.
  static BigInt CoinCount();
  static void SetCoinCount(const BigInt& count);
  static void AddCoinCount(const BigInt& count) { SetCoinCount(CoinCount() + count); }
  static int DiamondCount();
  static void SetDiamondCount(int count);
  static void AddDiamondCount(int count);
  // Claimed and still flying to their bar. What a kill leaves here is paid at the next start.
  static int DiamondsInFlight();
  static void AddDiamondsInFlight(int count);
  static void LandDiamonds(int count);  // Moves them to the balance.
  static int SpeedUpTime();             // Seconds of doubled income left.
  static void SetSpeedUpTime(int seconds);

  // Props. Every write raises GameEvent::道具数量变化 with the type.
  static int GetPropCount(PropType propType);
  static void SetPropCount(PropType propType, int count);
  static void AddPropCount(PropType propType, int count);

  // Levels.
  static int GameLevel();  // The one to play next. It is never set above GameConstant::MaxGameLevel.
  static void SetGameLevel(int level);
  static bool GetLevelCompleted(int level);
  static void SetLevelCompleted(int level);
  static bool GetLevelOpened(int level);
  static void SetLevelOpened(int level);
  static bool GetIsShowedLevelLimitPanel();
  static void SetIsShowedLevelLimitPanel();
  static float PlayerHealthRatio();  // Anything stored outside 0 to 1 reads as 1.
  static void SetPlayerHealthRatio(float ratio);

  // The merge board.
  static int MergeLevel();  // The highest unit level ever made.
  static void SetMergeLevel(int level);
  static std::vector<int> GetSlotItemLevels();  // 0 for an empty slot.
  static void SetSlotItemLevels();              // Saves GameFacts::SlotLevels.
  static void SetSlotItemLevels(std::vector<int> levels);
  static int GetLevelBuyCount(int level);
  static void SetLevelBuyCount(int level, int count);
  static void AddLevelBuyCount(int level);
  static std::string LastOnLineTime();  // A universal stamp; "0" is never.
  static void SetLastOnLineTime(std::string_view stamp);

  // Talents, by level.
  static std::map<int, TalentLevelData> GetAllTalentLevelDatas();
  static TalentLevelData GetTalentLevelDataByLevel(int level);
  static void SetTalentLevelDataByLevel(int level, const TalentLevelData& record);
  // Whether the record of MergeLevel has all that the table's row of `level` offers.
  static bool IsLevelTalentCompleted(int level);

  // Rewards that were promised and not yet granted. The text is ToJson of the list; the empty text clears it.
  static void PreSetLostRewardDatas(std::string_view text);
  static std::vector<RewardData> GetLostRewardDatas();

  // The home page's gift. Writing a state raises GameEvent::更新新手礼包按钮.
  static int GetCurrentRewardPackLevel();  // The tier of the director's level; 0 is none.
  static int GetRewardPackState(int tier);
  static void SetRewardPackState(int tier, int value);

  // Tasks and daily offers. A date is a day key; "0" is never.
  static int GetTaskProgressCountByType(TaskType type);
  static void SetTaskProgressCountByType(TaskType type, int count);
  static void AddTaskProgressCountByType(TaskType type);
  static std::string LastSignDate();
  static void SetLastSignDate(std::string_view date);
  static int LastSignDays();
  static void SetLastSignDays(int days);
  static int GetSignRewardStateByDay(int day);
  static void SetSignRewardStateByDay(int day, int state);
  static std::string LastTurntableDate();
  static void SetLastTurntableDate(std::string_view date);
  static std::string LastFreeDiamondDate();
  static void SetLastFreeDiamondDate(std::string_view date);

  // The grow pass, which reaches as far as MergeLevel. `isPurchase` picks the premium track.
  static int HasGotPassesGrowRewardLevel();
  static void SetHasGotPassesGrowRewardLevel(int level);
  static bool IsGetGrowReward(int level, bool isPurchase);
  static void SetGrowReward(int level, bool isPurchase);
  static int GetCanGetGrowRewardLevel();  // The first level with something to claim, or else the level reached.
  static bool HaveAnyGrowRewardCanGet();

  // The season pass.
  static bool IsGetSeasonReward(int level, bool isPurchase);
  static void SetSeasonReward(int level, bool isPurchase);
  static int GetSeasonPassesCurArriveLevel();
  static int GetCanGetSeasonRewardLevel();
  static bool HaveAnySeasonRewardCanGet();
  static int GetSeasonPassesActivation();
  static void AddSeasonPassesActivation(int points);  // Dropped while the season is over.
  static void StartSeasonPasses();                    // Until its first call in a season, that counts as over.
  static std::int64_t GetSeasonPassesEndTime();       // A local stamp.
  static bool IsSeasonPassesOver();
  static bool IsSeasonPassesShouldHide();

  // Switches.
  static bool GetIsEffectEnable();
  static void SetIsEffectEnable(bool on);
  static bool GetIsBgmEnable();
  static void SetIsBgmEnable(bool on);
  static std::string GetABTestGroup();  // Draws one when this version has none yet.
  static void SetABTestGroup(std::string_view group);

 private:
  // Whether the comma list under the key has the number, and appending it.
  static bool IsGet(std::string_view key, int id);
  static void SetGet(std::string_view key, int id);
};

}  // namespace tg
