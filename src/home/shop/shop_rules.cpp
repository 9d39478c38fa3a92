/*
 * Decides what each unit level is sold for and where the unit list opens.
 */
#include "home/shop/shop_rules.h"

#include <algorithm>

#include "home/board/economy.h"

namespace tg {
namespace {

constexpr int kFirstMergeLevelWithDiamonds = 6;
constexpr float kRowHeight = 233;  // That of Items/ShopRoleItem.

}  // namespace

// With merge level 8, levels 1 to 4 cost coins, 5 and 6 cost diamonds, and 7 upwards are locked.
BuyType ShopBuyType(int level, int mergeLevel) {
  if (level >= mergeLevel - 1) return BuyType::不可购买;
  return mergeLevel >= kFirstMergeLevelWithDiamonds && level >= mergeLevel - 3 ? BuyType::钻石 : BuyType::金币;
}

float ShopScrollOffset(int mergeLevel, int maxMergeLevel, float topPadding, float spacing) {
  const int rowsAbove = std::min(TopBuyLevel(mergeLevel), maxMergeLevel - 2) - 1;
  return rowsAbove <= 0 ? 0 : topPadding + rowsAbove * kRowHeight + (rowsAbove - 1) * spacing;
}

}  // namespace tg
