#pragma once

#include "core/values/big_int.h"
#include "engine/routines/routine.h"
#include "engine/scene/object.h"
#include "home/talents/talent_rules.h"

namespace tg {

class Image;
class TalentPanel;
class Text;

// One node of the talent tree: its medal, and the line that leads up to it from the node before.
class TalentItem final : public Component {
 public:
  void Bind(Binder& bind) override;

  void Init(TalentPanel& panel, int talentLevel, const TalentOffer& offer);
  // Works out anew whether it can be bought.
  void Evaluate();
  void OnTouch();
  // Saves it as bought and lights it. The price has been paid.
  void OnPurchased();

  TalentNode Node() const { return {level, talentType}; }
  std::string BonusText() const;  // "+5%"

  TalentType talentType = TalentType::空;
  int level = 0, additionValue = 0;
  BuyType buyType = BuyType::不可购买;
  BigInt buyPrice = 0;
  bool isUnlocked = false, isPurchased = false, isCanBuy = false;

 private:
  void ShowIcon();
  Routine LightUp();

  Handle<Object> redPoint, halo;
  Handle<Image> fillLine, image;
  Handle<Text> valueText;
  Handle<TalentPanel> talentPanel;
};

}  // namespace tg
