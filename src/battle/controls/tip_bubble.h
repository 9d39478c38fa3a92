#pragma once

#include "data/enums.h"
#include "engine/scene/object.h"

namespace tg {

TG_ENUM(TipBubbleType,
        能量,  // Energy.
        炸弹,  // Bomb.
        治疗   // Heal.
);

// The three thought bubbles over the hero, of which one shows at a time. The template is Items/TipBubble.
class TipBubble final : public Component {
 public:
  void Bind(Binder& bind) override;

  void ShowEnergyTip();
  // In a battle these are refused while the prop's button is covered. They tell whether the bubble came up.
  bool ShowBombTip() { return ShowPropTip(*bombTip, PropType::炸弹); }
  bool ShowHealTip() { return ShowPropTip(*healTip, PropType::医疗包); }

  void HideEnergyTip() { energyTip->SetActive(false); }
  void HideBombTip() { bombTip->SetActive(false); }
  void HideHealTip() { healTip->SetActive(false); }

  bool isTiping() const { return energyTip->ActiveSelf() || bombTip->ActiveSelf() || healTip->ActiveSelf(); }

 private:
  void OnFirstFrame() override;
  bool ShowPropTip(Object& tip, PropType type);

  Handle<Object> energyTip, bombTip, healTip;
};

}  // namespace tg
