/*
 * Places six labels at one spot beyond the corner and checks that they stay in view without
 * overlapping.
 */
#include "battle/effects/label_places.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(LabelPlaces, AVolleyInTheCornerStaysInViewAndApartUntilItHasFaded) {
  constexpr Vec2 kWanted{10, 11}, kSize{2, 1}, kLimit{9, 8};
  LabelPlaces places;
  std::vector<Vec2> volley;
  for (int shot = 0; shot < 6; ++shot) {
    const Vec2 at = places.Take(kWanted, kSize, kLimit, 0, 0.5f);
    // A label is placed by its centre: 9 - 2/2 = 8, and 8 - 1/2 = 7.5 for y.
    EXPECT_LE(at.x, 8);
    EXPECT_LE(at.y, 7.5f);
    for (const Vec2& other : volley) EXPECT_TRUE(std::abs(at.x - other.x) >= 2 || std::abs(at.y - other.y) >= 1);
    volley.push_back(at);
  }
  // By 0.5 the volley has expired, so the corner is free again.
  EXPECT_EQ(places.Take(kWanted, kSize, kLimit, 0.5, 0.5f), Vec2(8, 7.5f));
}

}  // namespace
}  // namespace tg
