/*
 * Keeps the level of each slot, sells units and pays the board's income. Creation publishes the
 * instance, restores the slots from the save and then picks the level to recommend, which is
 * picked again on the events for changed coins and for a newly unlocked unit. Prices and income
 * come from the config row of a level, and the buying price grows with the purchase count held in
 * LocalData. A new unit goes through the attached view when there is one, and straight into the
 * record and the save otherwise.
 */
#include "home/board/merge_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/events/event_center.h"
#include "core/events/game_event.h"
#include "core/timer/timer.h"
#include "core/values/number_utils.h"
#include "core/values/time_utils.h"
#include "data/game_constant.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/run/log.h"
#include "engine/run/random.h"
#include "engine/run/run_local.h"
#include "home/board/economy.h"
#include "home/board/merge_root.h"

namespace tg {
namespace {

struct Current {
  Handle<MergeManager> instance;
};

// Turns a missing row into an exception that names the level, so callers can use the reference
// unchecked.
const ShopLensorConfigExcelItem& UnitRow(int level) {
  const ShopLensorConfigExcelItem* row = GlobalExcelData::GetShopLensorConfigByLevel(level);
  if (!row) throw std::out_of_range(fmt::format("ShopLensorConfig has no level {}", level));
  return *row;
}

}  // namespace

MergeManager& MergeManager::Instance() { return *RunLocal<Current>().instance; }

void MergeManager::OnCreate() {
  // Set before the broadcasts below, whose listeners may reach the board through Instance().
  RunLocal<Current>().instance = this;
  EventCenter::AddListener(GameEvent::金币变化, *this, &MergeManager::UpdateRecommendBuyLevel);
  EventCenter::AddListener(GameEvent::解锁新角色, *this, &MergeManager::UpdateRecommendBuyLevel);
  RestoreBoard();
  EventCenter::Broadcast(GameEvent::场上合成状态变化);
  UpdateRecommendBuyLevel();
}

void MergeManager::RestoreBoard() {
  const std::vector<int> saved = LocalData::GetSlotItemLevels();
  mergeItemInfos.resize(GameConstant::SlotCount);
  for (int slot = 0; slot < GameConstant::SlotCount; ++slot) {
    // A saved level above the maximum becomes the maximum, and a negative one becomes an empty
    // slot.
    SetSlot(slot, std::clamp(saved[slot], 0, GameConstant::MaxMergeLevel()));
  }
}

void MergeManager::SetSlot(int slotIndex, int level) {
  mergeItemInfos.at(slotIndex) = {slotIndex, level, CosmeticRandom().Value() * GameConstant::FloatingWordInterval};
}

// The slotId found is also the position in the vector, because SetSlot writes both from the same
// index.
int MergeManager::GetNullSlotIndex() const {
  const auto empty = std::ranges::find(mergeItemInfos, 0, &MergeItemInfo::level);
  return empty == mergeItemInfos.end() ? -1 : empty->slotId;
}

int MergeManager::GetEmptySlotCount() const {
  return static_cast<int>(std::ranges::count(mergeItemInfos, 0, &MergeItemInfo::level));
}

std::vector<int> MergeManager::SlotLevels() const {
  std::vector<int> levels;
  for (const MergeItemInfo& info : mergeItemInfos) levels.push_back(info.level);
  return levels;
}

void MergeManager::AddMergeItem(int level) { AddMergeItem(GetNullSlotIndex(), level); }

void MergeManager::AddMergeItem(int slotIndex, int level) {
  // A full board arrives here as the -1 of GetNullSlotIndex.
  if (slotIndex < 0) return Log::Info("<color=#ff0000ff>{}</color>", "位置满了！！");
  // The view records the unit through SetSlot and saves by itself, so the two steps below serve a
  // board without a view.
  if (mergeRoot) return mergeRoot->AddMergeItem(slotIndex, level);
  SetSlot(slotIndex, level);
  LocalData::SetSlotItemLevels();
}

void MergeManager::AddMergeItem(const std::vector<int>& levels) {
  // The search for a slot starts anew for each unit: with two free slots and three levels, the
  // third unit finds none.
  for (const int level : levels) AddMergeItem(level);
}

bool MergeManager::BuyMergeItem(int level, BuyType buyType) {
  // The count rises first, so that whoever hears of the new balance already sees the next price.
  if (buyType == BuyType::钻石) {
    // Worked out before the count rises, or this unit would be charged at the price of the next.
    const int price = GetDiamondBuyPriceByLevel(level);
    if (LocalData::DiamondCount() < price) return false;
    LocalData::AddLevelBuyCount(level);
    LocalData::AddDiamondCount(-price);
  } else if (buyType == BuyType::金币) {
    const BigInt price = GetCoinBuyPriceByLevel(level);
    if (LocalData::CoinCount() < price) return false;
    LocalData::AddLevelBuyCount(level);
    LocalData::AddCoinCount(-price);
  } else {
    return false;
  }
  LocalData::AddTaskProgressCountByType(TaskType::购买x个角色);
  return true;
}

BigInt MergeManager::GetCoinBuyPriceByLevel(int level) const {
  return CoinPrice(GetSalePrice(level), UnitRow(level).CoinIncreace, LocalData::GetLevelBuyCount(level));
}

int MergeManager::GetDiamondBuyPriceByLevel(int level) const {
  const ShopLensorConfigExcelItem& row = UnitRow(level);
  return DiamondPrice(row.PriceGem, row.GemIncreace, LocalData::GetLevelBuyCount(level));
}

BigInt MergeManager::TopBuyPrice() const { return GetCoinBuyPriceByLevel(TopBuyLevel(LocalData::MergeLevel())); }

BigInt MergeManager::GetSalePrice(int level) const { return NumberUtils::LocalBigNumParse(UnitRow(level).PriceCoin); }

BigInt MergeManager::GetCoinProfitBuyLevel(int level) const {
  // Level 0 is an empty slot and is answered without a row, since UnitRow throws when it finds
  // none.
  return level == 0 ? BigInt() : NumberUtils::LocalBigNumParse(UnitRow(level).CoinProfit);
}

BigInt MergeManager::GetTotalCoinProfit() const {
  BigInt total;
  for (const MergeItemInfo& info : mergeItemInfos) total += GetCoinProfitBuyLevel(info.level);
  return std::max(total, BigInt(1));
}

void MergeManager::UpdateRecommendBuyLevel() {
  const BigInt coins = LocalData::CoinCount();
  const auto affordable = [&](int level) { return coins >= GetCoinBuyPriceByLevel(level); };
  const int level = RecommendedLevel(LocalData::MergeLevel(), affordable);
  const int count = LocalData::GetLevelBuyCount(level);
  // The count matters too: buying the same level again raises its price while the level stays the
  // same.
  const bool changed = level != recommendBuyLevel || count != recommendBuyCount;
  recommendBuyLevel = level;
  recommendBuyCount = count;
  // When nothing is affordable the top level is recommended, so level and count stay the same once
  // the coins suffice for it. A button that still offers a video needs the event in that case as
  // well.
  if (changed || (mergeRoot && mergeRoot->isAdBuyButton && affordable(level))) {
    EventCenter::Broadcast(GameEvent::更新购买按钮);
  }
}

void MergeManager::StartUpdateProfitTime() {
  // A second interval would pay the income twice a second.
  if (isUpdatingProfit) return;
  isUpdatingProfit = true;
  Timer::SetInterval(*this, 1, &MergeManager::UpdateProfit);
}

void MergeManager::UpdateProfit() {
  if (LocalData::SpeedUpTime() > 0) LocalData::SetSpeedUpTime(LocalData::SpeedUpTime() - 1);
  LocalData::AddCoinCount(GetTotalCoinProfit() * (LocalData::SpeedUpTime() > 0 ? 2 : 1));
  LocalData::SetLastOnLineTime(TimeUtils::GetUTCTime());
}

}  // namespace tg
