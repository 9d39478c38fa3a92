/*
 * Counts how many of the three bomb strikes reach an x: one as a rule, two where strikes overlap,
 * as at -0.5 and 4.5.
 */
#include "battle/director/prop_effects.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(Bomb, ReachesEverywhereAndTwiceWhereStrikesMeet) {
  for (auto [x, strikes] : {std::pair{-3.f, 1}, {-0.5f, 2}, {0.f, 1}, {4.5f, 2}, {9.f, 1}}) {
    int hits = 0;
    for (int strike : {1, 2, 3}) hits += BombStrikeReaches(strike, x);
    EXPECT_EQ(hits, strikes) << x;
  }
}

}  // namespace
}  // namespace tg
