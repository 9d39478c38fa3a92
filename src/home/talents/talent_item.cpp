/*
 * Keeps the state of one node of the talent tree and shows it. Init fills the node in, Evaluate
 * works out its flags from the panel's records, and a touch hands the node to the panel's bubble.
 * After payment, OnPurchased saves the talent, has the panel evaluate the nodes concerned, and
 * starts the lighting up.
 */
#include "home/talents/talent_item.h"

#include "core/resources/resource_loader.h"
#include "core/values/number_utils.h"
#include "data/local_data.h"
#include "engine/text/text.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "home/talents/talent_panel.h"
#include "services/analytics/analytics_controller.h"

namespace tg {

void TalentItem::Bind(Binder& bind) {
  bind.Field("talentType", talentType);
  bind.Field("redPoint", redPoint);
  bind.Field("halo", halo);
  bind.Field("fillLine", fillLine);
  bind.Field("image", image);
  bind.Field("valueText", valueText);
  bind.Handler("OnTouch", &TalentItem::OnTouch);
}

void TalentItem::Init(TalentPanel& panel, int talentLevel, const TalentOffer& offer) {
  // It may have gone back to the pool in the middle of lighting up.
  StopRoutines(*this);
  image->Self().SetLocalScale(1);

  talentPanel = &panel;
  level = talentLevel;
  additionValue = offer.value;
  buyType = offer.buyType;
  buyPrice = NumberUtils::LocalBigNumParse(offer.price);

  // The icon and the line below read isPurchased, so the flags come first. Evaluate in turn needs
  // talentPanel and level, set above.
  Evaluate();
  ShowIcon();
  valueText->SetText(BonusText());
  // The first node of a chain has nothing before it, so its line is hidden.
  fillLine->Self().Parent()->SetActive(PreviousTalent(Node()).has_value());
  fillLine->fillAmount = isPurchased ? 1 : 0;
}

std::string TalentItem::BonusText() const { return "+" + std::to_string(additionValue) + "%"; }

void TalentItem::Evaluate() {
  const TalentRecords& records = talentPanel->Records();
  isPurchased = IsTalentBought(records, Node());
  isUnlocked = IsTalentUnlocked(records, Node(), LocalData::MergeLevel());
  isCanBuy = CanBuyTalent(records, Node(), LocalData::MergeLevel());
  redPoint->SetActive(isCanBuy);
  halo->SetActive(isCanBuy);
}

void TalentItem::ShowIcon() { image->sprite = ResourceLoader::LoadtalentIconSprite(talentType, isPurchased); }

void TalentItem::OnTouch() { talentPanel->ToggleBubble(*this); }

void TalentItem::OnPurchased() {
  talentPanel->HideBubble();
  AnalyticsController::TalentLevelUpEvent(EnumName(talentType), level);
  TalentLevelData record = LocalData::GetTalentLevelDataByLevel(level);
  MarkTalentBought(record, talentType);
  // The record must be saved before OnTalentBought, because the panel reads the records again
  // there and evaluates this node from them.
  LocalData::SetTalentLevelDataByLevel(level, record);
  talentPanel->OnTalentBought(Node());
  Launch(*this, LightUp());
}

Routine TalentItem::LightUp() {
  tween::FillTo(*fillLine, 1, 0.3f);
  // The medal changes once the line has filled. By then isPurchased is true, so ShowIcon loads the
  // bought picture.
  co_await Delay(300);
  ShowIcon();
  tween::ScaleTo(image->Self(), 1.2f, 0.1f);
  tween::ScaleTo(image->Self(), 1, 0.1f).After(0.1f);
}

}  // namespace tg
