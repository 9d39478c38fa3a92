#pragma once

#include <functional>
#include <string>

#include "battle/units/role.h"
#include "engine/routines/routine.h"

namespace tg {

class EnergyBar;
class FeedbackPlayer;
class Monster;
class ParticleSystem;
class TipBubble;
struct HeroConfigExcelItem;

// The player's robot, at home as in a battle. It picks the nearest monster and plays its attack clip back to back, and
// it drains and refills the director's energy. Only Init and Revive bring it back from the dead: Idle and Move do not.
// Once the level is won, nothing hurts it.
class Hero : public Role {
 public:
  // A new level starts at full health; otherwise the saved share is restored.
  void Init(const HeroConfigExcelItem& config, bool isNewLevel);
  void Idle();
  void Move();
  virtual void Attack();
  void AddHp(const BigInt& amount);
  // In full, the battle goes on; otherwise the hero gets just enough to go home with.
  void Revive(bool full);
  void BeAttack(const BigInt& value) override;
  void Dead() override;

  virtual void SetShootTargetOffset();
  Vec2 GetNowTargetPos();
  bool isMoving() const { return state == RoleState::move; }

  int id = 0;  // The unit level.
  Handle<FeedbackPlayer> shootFeedbacks;
  Handle<EnergyBar> energyBar;
  Handle<TipBubble> tipBubble;
  // Their objects are off until they are needed.
  Handle<ParticleSystem> healEffect, attackSpeedUpEffect, batteryEffect;
  float attackSpeed = 1;
  bool isSpeedUp = false;
  int bulletPenetrate = 1;
  int bulletNumberV = 1;  // Bullets in a fan.
  float bulletAngleV = 0;
  int bulletNumberH = 1;  // Volleys in an attack.
  float shootTimeRatio = 0;
  std::string hurtSound;
  Vec2 shootTargetPos{};

 protected:
  void OnCreate() override;
  void OnDisable() override;
  virtual void UpdateAttack();
  void OnAttackJudge() override;
  void OnAttackAnimationPlayCompleted() override;
  void OnDeadAnimationPlayCompleted() override;

  // Fires `count` times, spread over the share `shootTimeRatio` of an attack, for as long as the attack lasts.
  Routine FireRepeatedly(int count, std::function<void()> fire);
  // Fires a fan from every muzzle, each parallel to the first muzzle's, at the points that `aim` gives.
  void FireVolley(int fanSize, const std::function<Vec2()>& aim);
  std::vector<Monster*> GetInAttackRangeMonsterList() const;

 private:
  void OnFrame() override;
  void ParseConfig(const HeroConfigExcelItem& config);
  void CreateAttachments();
  // Picks the target and attacks if there is a reason to.
  bool TryAttack();
  void UpdateEnergy();
  void SetHealth(const BigInt& value, bool bump = false);
  void PlayHurtEffect();
  void OnTapped();
};

// A hero whose shots are area bullets. The bullet makes all the difference.
class AoeHero final : public Hero {};

}  // namespace tg
