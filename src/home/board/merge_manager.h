#pragma once

#include <vector>

#include "core/values/big_int.h"
#include "data/enums.h"
#include "engine/scene/component.h"

namespace tg {

class MergeRoot;

// One slot of the board.
struct MergeItemInfo {
  int slotId;
  int level;           // 0 is empty.
  float floatingTime;  // Seconds gathered toward its next income word.
};

// The merge board and the coin economy that hangs on it. It lasts for the whole run, so the board keeps earning during
// a battle; its view, MergeRoot, is attached only while the home page shows.
class MergeManager final : public Component {
 public:
  // The scene's. Throws when there is none.
  static MergeManager& Instance();

  int GetNullSlotIndex() const;  // The first empty slot; -1 when the board is full.
  int GetEmptySlotCount() const;
  int LevelIn(int slotIndex) const { return mergeItemInfos.at(slotIndex).level; }
  std::vector<int> SlotLevels() const;
  // Changes the record alone. Its income word starts at a random point, so that equal units do not show theirs as one.
  void SetSlot(int slotIndex, int level);
  void RestoreBoard();  // From the save.

  // A unit that finds no slot is lost: whoever must not lose one checks first.
  void AddMergeItem(int level);
  void AddMergeItem(int slotIndex, int level);
  void AddMergeItem(const std::vector<int>& levels);

  // Pays for one unit if the balance covers it. Placing it is up to the caller.
  bool BuyMergeItem(int level, BuyType buyType);
  BigInt GetCoinBuyPriceByLevel(int level) const;
  int GetDiamondBuyPriceByLevel(int level) const;
  BigInt GetSalePrice(int level) const;  // What the first unit of the level cost, however many were bought since.
  BigInt TopBuyPrice() const;            // Of the best unit that the buy button offers. Coin rewards are counted in it.
  int RecommendBuyLevel() const { return recommendBuyLevel; }  // What the home page's buy button offers.

  // Coins a second, before any speed-up. Even an empty board earns 1.
  BigInt GetCoinProfitBuyLevel(int level) const;
  BigInt GetTotalCoinProfit() const;
  // Starts paying every second. Later calls do nothing.
  void StartUpdateProfitTime();

  Handle<MergeRoot> mergeRoot;
  std::vector<MergeItemInfo> mergeItemInfos;
  int moveSlotIndex = -1;  // The slot whose unit is being dragged.

 private:
  void OnCreate() override;
  void UpdateRecommendBuyLevel();
  void UpdateProfit();

  int recommendBuyLevel = 0, recommendBuyCount = 0;
  bool isUpdatingProfit = false;
};

}  // namespace tg
