/*
 * Shows one talent's title and bonus, and takes payment for it when it can be bought. Show keeps
 * the item. A click charges the price, counts towards the task, lets the item save itself as
 * bought and then draws the bubble again from the item's new state.
 */
#include "home/talents/talent_bubble.h"

#include "core/resources/resource_loader.h"
#include "core/values/number_utils.h"
#include "data/local_data.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "home/rewards/reward_offers.h"
#include "home/talents/talent_item.h"

namespace tg {
namespace {

constexpr float kHeightWithButton = 372, kHeightWithoutButton = 272;
constexpr int kAttackTitleTerm = 130;  // The other titles follow in the order of TalentType.

// Takes the whole price or nothing. Diamonds are compared as BigInt first, so ToInt only runs on a
// price no larger than an int balance.
bool Pay(BuyType buyType, const BigInt& price) {
  if (buyType == BuyType::钻石) {
    if (BigInt(LocalData::DiamondCount()) < price) return false;
    LocalData::AddDiamondCount(-price.ToInt());
  } else {
    if (LocalData::CoinCount() < price) return false;
    LocalData::AddCoinCount(-price);
  }
  return true;
}

}  // namespace

void TalentBubble::Bind(Binder& bind) {
  bind.Field("titleText", titleText);
  bind.Field("valueText", valueText);
  bind.Field("buyButton", buyButton);
  bind.Field("costIcon", costIcon);
  bind.Field("costText", costText);
  bind.Handler("OnClickBuyButton", &TalentBubble::OnClickBuyButton);
}

void TalentBubble::Show(TalentItem& item) {
  talentItem = &item;
  Refresh();
}

void TalentBubble::Refresh() {
  const TalentItem& item = *talentItem;
  // The first type takes term 130 and the second 131, hence the -1.
  titleText->SetTerm(std::to_string(kAttackTitleTerm + static_cast<int>(item.talentType) - 1));
  valueText->SetText(item.BonusText());
  buyButton->SetActive(item.isCanBuy);
  Self().SetSize({Self().Size().x, item.isCanBuy ? kHeightWithButton : kHeightWithoutButton});
  if (!item.isCanBuy) return;
  costIcon->sprite = ResourceLoader::LoadRewardSprite(item.buyType == BuyType::钻石 ? "icon_diamond" : "icon_coin");
  costText->SetText(NumberUtils::BigIntegerToShowString(item.buyPrice));
}

void TalentBubble::OnClickBuyButton() {
  if (!talentItem || !talentItem->isCanBuy) return;
  if (!Pay(talentItem->buyType, talentItem->buyPrice)) return OfferMissingCurrency(talentItem->buyType, "购买天赋");
  LocalData::AddTaskProgressCountByType(TaskType::升级x次天赋);
  talentItem->OnPurchased();
  // OnPurchased has cleared isCanBuy by now, so this removes the button and shortens the bubble to
  // 272 while it shrinks away.
  Refresh();
}

}  // namespace tg
