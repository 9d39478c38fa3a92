/*
 * Fills a shop row for one unit level and sells that unit onto the merge board. Init settles the
 * currency from the level and the highest merged level, and shows the button that fits. Both click
 * handlers lead to Buy, which takes the currency from costType and not from the button that was
 * pressed.
 */
#include "home/shop/shop_role_item.h"

#include "core/panels/toast.h"
#include "core/resources/resource_loader.h"
#include "core/sound/audio_manager.h"
#include "core/values/number_utils.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/scene/binder.h"
#include "engine/text/terms.h"
#include "engine/ui/image.h"
#include "home/board/merge_manager.h"
#include "home/rewards/reward_offers.h"
#include "home/shop/shop_rules.h"
#include "services/analytics/analytics_controller.h"

namespace tg {

void ShopRoleItem::Bind(Binder& bind) {
  bind.Field("levelText", levelText);
  bind.Field("nameText", nameText);
  bind.Field("profitText", profitText);
  bind.Field("lockThumbnail", lockThumbnail);
  bind.Field("thumbnail", thumbnail);
  bind.Field("coinButton", coinButton);
  bind.Field("diamondButton", diamondButton);
  bind.Field("lockButton", lockButton);
  bind.Handler("OnClickCoinButton", &ShopRoleItem::OnClickCoinButton);
  bind.Handler("OnClickDiamondButton", &ShopRoleItem::OnClickDiamondButton);
}

void ShopRoleItem::Init(int unitLevel) {
  level = unitLevel;
  const bool discovered = level <= LocalData::MergeLevel();
  levelText->SetText(fmt::format("Lv.{}", level));
  // A level not yet reached shows term 603 for its name, and its picture is tinted to a dark
  // silhouette below.
  nameText->SetTerm(discovered ? GlobalExcelData::GetHeroConfig(level)->NameId : "603");
  const BigInt profit = MergeManager::Instance().GetCoinProfitBuyLevel(level);
  profitText->SetText(Terms::Format("604", NumberUtils::BigIntegerToShowString(profit)));
  thumbnail->sprite = ResourceLoader::LoadHeroHeaderByLevel(level);
  thumbnail->color = discovered ? Color{1, 1, 1, 1} : Color{0, 0, 0, 0.8f};
  lockThumbnail->SetActive(false);

  // The three tests exclude one another, so at most one button shows. costType has to be set
  // before UpdatePrice, which reads it to choose the label to write.
  costType = ShopBuyType(level, LocalData::MergeLevel());
  coinButton->SetActive(costType == BuyType::金币);
  diamondButton->SetActive(costType == BuyType::钻石);
  lockButton->SetActive(costType == BuyType::不可购买);
  UpdatePrice();
}

void ShopRoleItem::UpdatePrice() {
  const MergeManager& board = MergeManager::Instance();
  if (costType == BuyType::金币) {
    const BigInt coinPrice = board.GetCoinBuyPriceByLevel(level);
    coinButton->GetInChildren<Text>()->SetText(NumberUtils::BigIntegerToShowString(coinPrice));
  } else if (costType == BuyType::钻石) {
    const int diamondPrice = board.GetDiamondBuyPriceByLevel(level);
    diamondButton->GetInChildren<Text>()->SetText(std::to_string(diamondPrice));
  }
}

void ShopRoleItem::Buy() {
  MergeManager& board = MergeManager::Instance();
  // The slot is looked for before BuyMergeItem is called, so that a full board ends the purchase
  // before it is made. Slot 0 is valid; a negative index means that none is free.
  const int slot = board.GetNullSlotIndex();
  if (slot < 0) {
    AudioManager::Play(AudioName::按钮点击);
    return ToastManager::Instance().ShowToast(Terms::Get("68"));
  }
  if (!board.BuyMergeItem(level, costType)) return OfferMissingCurrency(costType, "首页购买角色");

  AudioManager::Play(AudioName::购买角色);
  ToastManager::Instance().ShowToast(Terms::Get("67"));
  board.AddMergeItem(slot, level);
  // Only the price is read again here; costType stays as Init set it until the row is filled anew.
  UpdatePrice();
  AnalyticsController::UploadBuyRoleEvent("商店内", level, static_cast<int>(costType),
                                          LocalData::GetLevelBuyCount(level));
}

}  // namespace tg
