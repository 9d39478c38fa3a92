/*
 * Checks that a crate keeps its size, 8 items for a big one and 4 for a small one, however few
 * units fit.
 */
#include "home/air_drops/crate_contents.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(CrateContents, MakeUpForUnitsThatTheBoardHasNoRoomFor) {
  const struct {
    int emptySlots;
    CrateContents big, small;
  } cases[] = {
      {0, {0, 2, 6}, {0, 2, 2}}, {1, {1, 2, 5}, {1, 2, 1}}, {3, {3, 2, 3}, {3, 1, 0}}, {9, {6, 2, 0}, {4, 0, 0}}};
  for (const auto& [emptySlots, big, small] : cases) {
    EXPECT_EQ(CrateContents::Big(emptySlots), big) << emptySlots;
    EXPECT_EQ(CrateContents::Small(emptySlots), small) << emptySlots;
  }
}

}  // namespace
}  // namespace tg
