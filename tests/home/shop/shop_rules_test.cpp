/*
 * Checks which currency each level is sold for and how far down the shop list opens, both as
 * functions of the best merge level.
 */
#include "home/shop/shop_rules.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(ShopRules, WhatALevelIsSoldForFollowsTheBestUnit) {
  // A letter for each level from 1: coins, diamonds, or not for sale.
  const std::pair<int, std::string> cases[] = {{1, "---"},    {2, "---"},     {3, "c---"},
                                               {5, "ccc---"}, {6, "ccdd---"}, {10, "ccccccdd---"}};
  for (const auto& [mergeLevel, expected] : cases) {
    std::string shelf;
    for (int level = 1; level <= std::ssize(expected); ++level) {
      // The enum's number is the index into the string, so the values must stay 0 for not for
      // sale, 1 for coins and 2 for diamonds.
      shelf += "-cd"[static_cast<int>(ShopBuyType(level, mergeLevel))];
    }
    EXPECT_EQ(shelf, expected) << "at merge level " << mergeLevel;
  }
}

TEST(ShopRules, TheListOpensAtTheBestLevelForCoins) {
  constexpr float kPadding = 30, kSpacing = 10;
  EXPECT_EQ(ShopScrollOffset(3, 40, kPadding, kSpacing), 0);
  EXPECT_EQ(ShopScrollOffset(5, 40, kPadding, kSpacing), 0);
  EXPECT_EQ(ShopScrollOffset(6, 40, kPadding, kSpacing), 233 + kPadding);
  // 15 rows of 233 lie above the target, with 14 gaps between them; with 10 in place of 40 the
  // offset stops at 7 rows.
  EXPECT_EQ(ShopScrollOffset(20, 40, kPadding, kSpacing), 15 * 233 + kPadding + 14 * kSpacing);
  EXPECT_EQ(ShopScrollOffset(20, 10, kPadding, kSpacing), 7 * 233 + kPadding + 6 * kSpacing);
}

}  // namespace
}  // namespace tg
