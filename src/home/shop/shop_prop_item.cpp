/*
 * Fills a shop row for one prop and sells that prop for diamonds. Init chooses between the buy
 * button and the lock by the player's level. The click handler checks the balance, takes the
 * price, adds one prop and refreshes the count on the row.
 */
#include "home/shop/shop_prop_item.h"

#include "battle/director/game_manager.h"
#include "core/panels/toast.h"
#include "core/resources/resource_loader.h"
#include "core/sound/audio_manager.h"
#include "data/game_constant.h"
#include "data/local_data.h"
#include "engine/scene/binder.h"
#include "engine/text/terms.h"
#include "engine/ui/image.h"
#include "home/rewards/reward_offers.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

// The terms of the bomb. Those of the other props follow in their order.
constexpr int kFirstNameTerm = 28, kFirstDescriptionTerm = 32;

}  // namespace

void ShopPropItem::Bind(Binder& bind) {
  bind.Field("thumbnail", thumbnail);
  bind.Field("countText", countText);
  bind.Field("nameText", nameText);
  bind.Field("descText", descText);
  bind.Field("diamondButton", diamondButton);
  bind.Field("lockButton", lockButton);
  bind.Field("guideHand", guideHand);
  bind.Handler("OnClickDiamondButton", &ShopPropItem::OnClickDiamondButton);
}

void ShopPropItem::Init(PropType type) {
  propType = type;
  const int number = static_cast<int>(type);
  // The prop's number is also the level that unlocks it: number 3 is for sale from level 3, and
  // below that the description gives way to term 37 with the 3 filled in.
  const bool unlocked = GameManager::Instance().level >= number;
  thumbnail->sprite = ResourceLoader::LoadPropSprite(type);
  // The -1 is there because props are numbered from 1: number 2 has its name in term 29 and its
  // description in term 33.
  nameText->SetTerm(std::to_string(kFirstNameTerm + number - 1));
  descText->SetText(unlocked ? Terms::Get(std::to_string(kFirstDescriptionTerm + number - 1))
                             : Terms::Format("37", number));
  UpdateCount();
  diamondButton->SetActive(unlocked);
  diamondButton->GetInChildren<Text>()->SetText(std::to_string(GameConstant::DiamondCostByProp));
  lockButton->SetActive(!unlocked);
  guideHand->SetActive(false);  // The row may come from the pool with the hand of its last use.
}

void ShopPropItem::UpdateCount() { countText->SetText(Terms::Format("36", LocalData::GetPropCount(propType))); }

void ShopPropItem::OnClickDiamondButton() {
  const bool inBattle = GameManager::Instance().state == GameState::战斗;
  // A balance equal to the price is enough. A player who is short leaves before the hand, the
  // balance or the count is touched.
  if (LocalData::DiamondCount() < GameConstant::DiamondCostByProp) {
    return OfferMissingCurrency(BuyType::钻石, inBattle ? "关卡内购买道具" : "首页购买道具");
  }
  guideHand->SetActive(false);
  LocalData::AddDiamondCount(-GameConstant::DiamondCostByProp);
  LocalData::AddPropCount(propType, 1);
  ToastManager::Instance().ShowToast(Terms::Get("67"));
  UpdateCount();
  AudioManager::Play(AudioName::购买角色);
  AnalyticsController::UploadBuyPropEvent(inBattle ? "关卡内" : "主界面", static_cast<int>(propType));
}

}  // namespace tg
