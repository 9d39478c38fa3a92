/*
 * Decides from saved data which talents can be bought, then buys them by tapping through the
 * talent page. Both public functions start from OpenOffers, which needs no page to be open.
 * TakeTalents opens the page only when an offer can be paid for, buys one item at a time until
 * BuyOne returns false, and leaves by the fight tab.
 */
#include "playtest/autoplay/talents.h"

#include <algorithm>

#include "core/values/number_utils.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/scene/scene.h"
#include "home/talents/talent_item.h"
#include "playtest/autoplay/popups.h"
#include "playtest/sight.h"

namespace tg {
namespace {

bool CanPay(BuyType currency, const BigInt& price) {
  // The diamond count is widened to BigInt so that both balances compare with the price alike. A
  // currency other than diamonds is measured against the coins.
  return price <= (currency == BuyType::钻石 ? BigInt(LocalData::DiamondCount()) : LocalData::CoinCount());
}

bool Affordable(const TalentOffer& offer) { return CanPay(offer.buyType, NumberUtils::LocalBigNumParse(offer.price)); }

// The next node of either chain, where it is open.
std::vector<TalentOffer> OpenOffers() {
  // Without the red point the list is empty, so SavesForTalent is false and TakeTalents stays away
  // from the page.
  if (!Sees("TalentButton/RedPoint")) return {};
  const TalentRecords records = LocalData::GetAllTalentLevelDatas();
  std::vector<TalentOffer> offers;
  for (int level = 1; level <= LocalData::MergeLevel(); ++level) {
    const TalentConfigExcelItem& row = *GlobalExcelData::GetTalentConfigByLevel(level);
    for (TalentType type : kTalentTypes) {
      if (HasTalent(row, type) && CanBuyTalent(records, {level, type}, LocalData::MergeLevel())) {
        offers.push_back(OfferOf(row, type));
      }
    }
  }
  return offers;
}

bool BuyOne(Hands& hands) {
  for (const TalentItem* item : Scene::Current().FindAll<TalentItem>()) {
    if (!item->isCanBuy || !CanPay(item->buyType, item->buyPrice)) continue;
    if (!hands.ScrollAndTap(item->Self())) return false;
    for (const Object* button : FindVisible("TalentBubble/BuyButton")) hands.ScrollAndTap(*button);
    hands.Pause();
    // Read after the taps, so an item that stays unbought ends the loop in TakeTalents instead of
    // repeating it.
    return item->isPurchased;
  }
  return false;
}

}  // namespace

bool SavesForTalent() {
  return std::ranges::any_of(
      OpenOffers(), [](const TalentOffer& offer) { return offer.buyType == BuyType::金币 && !Affordable(offer); });
}

void TakeTalents(Hands& hands) {
  if (std::ranges::none_of(OpenOffers(), Affordable) || !hands.Tap("BottomNavigationBar/TalentButton")) return;
  if (!BuyOne(hands)) throw PlaytestFailure("a talent that is open and affordable could not be bought");
  while (BuyOne(hands)) {
  }
  TapThrough(hands, "BottomNavigationBar/FightButton");
}

}  // namespace tg
