#pragma once

#include "data/enums.h"

namespace tg {

// What a unit level is sold for, given the highest level ever merged. The two newest levels are never for sale, so that
// merging stays the only way forward.
BuyType ShopBuyType(int level, int mergeLevel);

// How far the unit list is scrolled when it opens: the best level that coins can buy is at its top.
float ShopScrollOffset(int mergeLevel, int maxMergeLevel, float topPadding, float spacing);

}  // namespace tg
