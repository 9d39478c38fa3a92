#pragma once

#include "battle/units/hero.h"

// Heroes that take on several monsters at once, as many as `bulletNumberV` says; outside a battle, only one.
namespace tg {

// Fires nothing: each attack calls strikers down on different monsters.
class PlaneHero final : public Hero {
 private:
  void OnAttackAnimationStart() override;
  void OnAttackJudge() override {}
};

// Fires single bullets, one after the other, at the feet of different monsters.
class PlaneHeroEx final : public Hero {
 public:
  void SetShootTargetOffset() override;

 private:
  void OnAttackJudge() override;
};

}  // namespace tg
