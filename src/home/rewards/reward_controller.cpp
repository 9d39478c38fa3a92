/*
 * Turns rewards into concrete ones, pays them into the balances or onto the board, and supplies
 * their pictures and texts. Random kinds go through FormatRewardData before they are granted,
 * because GetReward draws nothing itself. Coins travel as display text and the rest as an int
 * count, which for a unit is its level. A pending list can be saved ahead, cleared, or granted
 * later by RestoreLostRewardDatas.
 */
#include "home/rewards/reward_controller.h"

#include <algorithm>
#include <stdexcept>

#include "core/events/event_center.h"
#include "core/events/game_event.h"
#include "core/resources/resource_loader.h"
#include "core/sound/audio_manager.h"
#include "core/values/number_utils.h"
#include "core/values/saturate.h"
#include "data/local_data.h"
#include "engine/base/parsing.h"
#include "engine/run/log.h"
#include "engine/run/random.h"
#include "engine/text/terms.h"
#include "home/board/merge_manager.h"
#include "home/rewards/reward_draws.h"
#include "services/ads/ads_controller.h"
#include "services/native/native_controller.h"
#include "services/sdk_local_data.h"

namespace tg {
namespace {

// 空 for a reward that is no prop.
PropType PropOf(RewardType type) {
  // Depends on both enums listing the props in the same order without gaps: 炸弹 becomes 1, the type
  // after it 2. A new prop needs the same place in each.
  if (type < RewardType::炸弹 || type > RewardType::击退波) return PropType::空;
  return static_cast<PropType>(static_cast<int>(type) - static_cast<int>(RewardType::炸弹) + 1);
}

// Coins worth so many of the best unit that the buy button offers, so that a reward keeps its worth as the game goes
// on.
RewardData CoinsForUnits(float units) {
  const BigInt price = MergeManager::Instance().TopBuyPrice();
  return {RewardType::金币, NumberUtils::BigIntegerToShowString(NumberUtils::BigIntegerMultiplyFloat(price, units))};
}

// A grant only ever gives: what would take away gives nothing, so that no balance goes below zero.
BigInt CoinsOf(const RewardData& reward, int ratio) {
  try {
    return std::max<BigInt>(NumberUtils::ShowStringToBigInteger(reward.coinShowString) * ratio, 0);
  } catch (const std::invalid_argument& error) {
    // Catching this here lets the remaining rewards of the same grant still be paid. The amount is
    // then taken from the current coin profit instead of the text.
    Log::Error("发金币错误: {} Error: {}", reward.coinShowString, error.what());
    return MergeManager::Instance().GetTotalCoinProfit() * 600;
  }
}
// Multiplies without overflow: a count of 5 at ratio 2 gives 10, a huge product stops at the int
// limit, and a negative one gives 0.
int CountOf(const RewardData& reward, int ratio) { return std::max(SaturatingMultiply(reward.count, ratio), 0); }

void RemoveAds() {
  // Both flags are set before the broadcast, so a listener that checks them finds the ads already
  // removed.
  SDKLocalData::SetIsRemovedAds(true);
  NativeController::SetIsRemovedSpAd(true);
  EventCenter::Broadcast(GameEvent::去广告成功);
  AdsController::HideBanner();
}

}  // namespace

// Changes the reward in place and returns its address, or null if there is nothing to give. The
// pointer is thus valid only as long as the argument.
RewardData* RewardController::FormatRewardData(RewardData& reward) {
  if (reward.type == RewardType::少量金币) reward = CoinsForUnits(5);
  if (reward.type == RewardType::大量金币) reward = CoinsForUnits(8);
  // A draw of 0.5 gives coins worth 6.5 units.
  if (reward.type == RewardType::随机金币) reward = CoinsForUnits(5 + 3 * Random().Value());
  // Only a level of 0 asks for a random unit; a level already set is kept.
  if (reward.type == RewardType::角色 && reward.count == 0) reward.count = GetRandomRewardRoleLevel();
  if (reward.type == RewardType::随机道具) reward.type = DrawProp(Random().Value());

  // Checked last, so that it also covers what the steps above have put in. Removing ads is dropped
  // if the player already has it.
  const bool dropped = reward.type == RewardType::无 || reward == RewardData(RewardType::金币, 0) ||
                       (reward.type == RewardType::去广告 && SDKLocalData::IsRemovedAds());
  return dropped ? nullptr : &reward;
}

// Works on its own copy, so the caller's list keeps its random kinds. Order is kept and dropped
// rewards leave no gap.
std::vector<RewardData> RewardController::FormatRewardDatas(std::vector<RewardData> rewards) {
  std::vector<RewardData> formatted;
  for (RewardData& reward : rewards) {
    if (FormatRewardData(reward)) formatted.push_back(std::move(reward));
  }
  return formatted;
}

RewardData RewardController::FormatStringCountRewardData(RewardType type, const std::string& count) {
  // Coins stay text, as they may be larger than an int can hold.
  if (type == RewardType::金币) return {type, count};
  const std::optional<int> number = ParseNumber<int>(count);
  if (!number) throw std::invalid_argument("'" + count + "' is no reward count");
  return {type, *number};
}

int RewardController::GetRandomRewardRoleLevel() { return DrawUnitLevel(LocalData::MergeLevel(), Random().Value()); }

void RewardController::GetReward(const std::vector<RewardData>& rewards, int ratio) {
  AudioManager::Play(AudioName::领取奖励);
  for (const RewardData& reward : rewards) {
    if (reward.type == RewardType::金币) {
      LocalData::AddCoinCount(CoinsOf(reward, ratio));
    } else if (reward.type == RewardType::钻石) {
      LocalData::AddDiamondCount(CountOf(reward, ratio));
    } else if (reward.type == RewardType::角色) {
      // The ratio multiplies the number of units, not their level: level 4 at ratio 2 adds two
      // units of level 4.
      for (int i = 0; i < ratio; ++i) MergeManager::Instance().AddMergeItem(reward.count);
    } else if (reward.type == RewardType::去广告) {
      RemoveAds();
    } else if (const PropType prop = PropOf(reward.type); prop != PropType::空) {
      LocalData::AddPropCount(prop, CountOf(reward, ratio));
    }
  }
}

SpritePtr RewardController::GetRewardSprite(RewardType type, int count) {
  switch (type) {
    case RewardType::金币:
    case RewardType::少量金币:
    case RewardType::大量金币:
      return ResourceLoader::LoadRewardSprite("img_reward1");
    case RewardType::钻石:
      return ResourceLoader::LoadRewardSprite("img_reward2");
    case RewardType::角色:
      return ResourceLoader::LoadHeroHeaderByLevel(count);
    case RewardType::去广告:
      return ResourceLoader::LoadRewardSprite("icon_removeAd");
    default:
      // A type that has no case above and is no prop has no picture and gives null.
      return PropOf(type) == PropType::空 ? nullptr : ResourceLoader::LoadPropSprite(PropOf(type));
  }
}

std::string RewardController::GetRewardText(const RewardData& reward) {
  if (reward.type == RewardType::金币) return "x" + reward.coinShowString;
  if (reward.type == RewardType::角色) return fmt::format("Lv.{}", reward.count);
  if (reward.type == RewardType::去广告) return Terms::Get("116");
  const bool counted = reward.type == RewardType::钻石 || PropOf(reward.type) != PropType::空;
  return counted ? fmt::format("x{}", reward.count) : "";
}

void RewardController::PreSetLostRewardDatas(const std::vector<RewardData>& rewards) {
  LocalData::PreSetLostRewardDatas(ToJson(rewards));
}

void RewardController::CleanLostRewardDatas() { LocalData::PreSetLostRewardDatas(""); }

void RewardController::RestoreLostRewardDatas() {
  // Diamonds in flight are landed before the list is looked at, since an empty list ends the
  // method early.
  if (const int diamonds = LocalData::DiamondsInFlight(); diamonds > 0) LocalData::LandDiamonds(diamonds);
  const std::vector<RewardData> lost = LocalData::GetLostRewardDatas();
  Log::Info("恢复奖励:{}", ToJson(lost));
  if (lost.empty()) return;
  // Random kinds are drawn only now. The saved list is cleared after the grant has returned, so an
  // exception on the way leaves it in place.
  GetReward(FormatRewardDatas(lost));
  CleanLostRewardDatas();
}

}  // namespace tg
