#pragma once

#include "battle/units/monster.h"
#include "engine/routines/routine.h"

namespace tg {

// Runs into the hero or the barrier and blows up; shot down, it blows up where it is. Its "attack" clip is its death.
class BombMonster final : public Monster {
 public:
  void Attack() override { Dead(); }
  void Dead() override;

 private:
  void OnCreate() override;
  void RegisterAnimationEvent() override;
  void OnAttackJudge() override;
  void UpdateMove() override { Approach(); }
  void OnCollision(Object& other) override;
  void Touch(HealthObject* target);
};

// Flees to the right and pays for every hit. It only starts to walk by landing, and stops for good if it is made to
// stagger, so levels must drop it in and its row must resist knock-back.
class RewardMonster final : public Monster {
 public:
  using Monster::BeAttack;
  void BeAttack(const BigInt& value, float repel, bool isCrit) override;
  void Dead() override;

 private:
  void OnFrame() override;
  void OnDisable() override { StopRoutines(*this); }
  void UpdateMove() override;
  Routine SpillCoins();
};

}  // namespace tg
