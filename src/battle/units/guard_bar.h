#pragma once

#include "battle/units/health_object.h"

namespace tg {

class SpriteRenderer;

// One piece of the barrier. It cannot be harmed: a blow only makes it flash and shake. Its collider is on a child that
// is tagged "GuardBar".
class GuardBar final : public HealthObject {
 public:
  void BeAttack(const BigInt& value) override;

 private:
  void OnCreate() override;
  void PlayHurtAni();

  Handle<SpriteRenderer> sprite;
};

}  // namespace tg
