/*
 * Plays the merge board and the shop through taps and drags, deciding from the game's own board
 * state and prices. TendBoard makes at most one move per call, so each decision reads the board
 * afresh after the last gesture. GoShopping is a separate trip that spends diamonds, not coins.
 */
#include "playtest/autoplay/board.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "data/game_constant.h"
#include "data/local_data.h"
#include "home/board/economy.h"
#include "home/board/merge_manager.h"
#include "home/board/merge_root.h"
#include "home/board/slot_touch.h"
#include "home/shop/shop_rules.h"
#include "playtest/autoplay/popups.h"

namespace tg {
namespace {

// The buy button offers nothing further below the best robot, so such a one will never find a partner.
constexpr int kStrayDepth = 8;
// Only the purchase of a robot respects this reserve; a medical bag may dip into it.
constexpr int kDiamondsKept = 300;

MergeManager& Board() { return MergeManager::Instance(); }
const Object& Slot(int slot) { return Board().mergeRoot->mergeSlots.at(slot)->Self(); }

bool Merge(Hands& hands) {
  // An index into the levels is also the slot's number, and level 0 is an empty slot.
  const std::vector<int> levels = Board().SlotLevels();
  for (int to = 0; to < std::ssize(levels); ++to) {
    if (levels[to] == 0 || levels[to] == GameConstant::MaxMergeLevel()) continue;
    for (int from = to + 1; from < std::ssize(levels); ++from) {
      if (levels[from] == levels[to]) return hands.Drag(Slot(from), Slot(to));
    }
  }
  return false;
}

bool SellStray(Hands& hands) {
  const std::vector<int> levels = Board().SlotLevels();
  // With a best level of 20, a robot of level 11 or lower is a stray; level 12 stays. The levels
  // need a named variable, as the iterator found here is turned into a slot number below.
  const auto stray = std::ranges::find_if(
      levels, [](int level) { return level > 0 && level < LocalData::MergeLevel() - kStrayDepth; });
  return stray != levels.end() &&
         hands.Drag(Slot(static_cast<int>(stray - levels.begin())), *Board().mergeRoot->trashIcon);
}

// Two of a level make one of the next, so that is what a price has to be measured against.
double PriceForItsWorth(int level) { return std::ldexp(Board().GetCoinBuyPriceByLevel(level).ToDouble(), -level); }

bool Buy(Hands& hands) {
  // The offered robot must cost no more per unit of worth than the highest one that coins can buy.
  // A price of 3200 at level 5 counts as 3200 / 32 = 100, the same as 6400 at level 6.
  const int offered = Board().RecommendBuyLevel();
  return Board().GetEmptySlotCount() > 0 && LocalData::CoinCount() >= Board().GetCoinBuyPriceByLevel(offered) &&
         PriceForItsWorth(offered) <= PriceForItsWorth(TopBuyLevel(LocalData::MergeLevel())) &&
         hands.Tap("HomePanel/BuyButton");
}

bool WantsMedicalBag() {
  return LocalData::GameLevel() > 4 && LocalData::GetPropCount(PropType::医疗包) == 0 &&
         LocalData::DiamondCount() >= GameConstant::DiamondCostByProp;
}

bool WantsRobot(int level) {
  return level > 0 && ShopBuyType(level, LocalData::MergeLevel()) == BuyType::钻石 && Board().GetEmptySlotCount() > 0 &&
         LocalData::DiamondCount() - kDiamondsKept >= Board().GetDiamondBuyPriceByLevel(level);
}

}  // namespace

// Merging comes first because it frees a slot without giving anything up. The chain stops at the
// first move that succeeds.
bool TendBoard(Hands& hands, bool saving) { return Merge(hands) || SellStray(hands) || (!saving && Buy(hands)); }

void GoShopping(Hands& hands) {
  // Up to a best level of 2 this is zero or less, which WantsRobot refuses.
  const int best = LocalData::MergeLevel() - 2;
  if (!(WantsMedicalBag() || WantsRobot(best)) || !hands.Tap("HomePanel/ShopButton")) return;
  hands.Pause();
  // Both wishes are asked again at the counter, since buying the robot changes the diamonds that
  // are left for the bag.
  if (WantsRobot(best)) hands.Tap(fmt::format("ShopRoleItem#{}/DiamondButton", best));
  if (WantsMedicalBag() && hands.Tap("ShopPanel/PropButton")) hands.Tap("ShopPropItem#2/DiamondButton");
  ClearPopups(hands);
}

}  // namespace tg
