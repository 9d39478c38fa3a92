#pragma once

#include <string>

#include "battle/effects/fly_item_type.h"
#include "battle/units/role.h"
#include "engine/base/color.h"
#include "engine/tweens/tween.h"

namespace tg {

struct MonsterConfigExcelItem;

// A goo that drops in or stands, walks at the hero, stops at the barrier, strikes or shoots, and pays when it dies. It
// stays under the monster root until its death has played, and then returns to its pool by itself.
class Monster : public Role {
 public:
  void SetBornPos(Vec3 position);  // Before Init.
  void Init(const MonsterConfigExcelItem& config);
  void Idle();
  void Move();
  virtual void Attack();
  using Role::BeAttack;
  // A hit that the player sees: with its number, and with a push of `repel` units or a flash.
  virtual void BeAttack(const BigInt& value, float repel, bool isCrit);
  // The repel wave: hurts it and throws it back to where it came from.
  virtual void RepelToBornPosX(const BigInt& value);
  void Dead() override;
  bool NeedDrop() const;

  bool isBoss = false;
  float scale = 1;
  Color color;
  float fillPhase = 0;
  float moveSpeed = 0;
  int antiRepel = 0;     // 1 stands firm.
  int antiPenerate = 0;  // What a hit on it costs of a bullet's penetration.
  int coinRatio = 0;
  float boxProbability = 0;
  int boxMaxCount = 0;
  std::string attackEffectName;
  Vec3 bornPos{};
  bool Droping = false;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  virtual void UpdateMove();
  // Something solid was touched.
  virtual void OnCollision(Object& other);
  void OnAttackJudge() override;
  void OnHurtAnimationPlayCompleted() override { Idle(); }
  void OnDeadAnimationPlayCompleted() override { Recycle(); }

  // Takes a step towards the target, or idles and answers false when there is none.
  bool Approach();
  void UpdateDepth();
  void Die(float clipSpeed);
  // Out of the fight: no health, nothing to hit, and perhaps some chests.
  void Collapse();
  void CountKill() const;
  // `ratio` is the share of what the monster is worth. In a burst one coin carries it, and the rest are for show.
  void DropCoins(FlyItemType type, float ratio) const;
  void BurstCoins(float ratio) const;
  void Strike(const BigInt& value);
  void Recycle();

 private:
  void ParseConfig(const MonsterConfigExcelItem& config);
  void Drop();
  void UpdateAttack();
  void Shoot();
  void KnockBack(float toX, float seconds);
  void FlashRed();

  Tween knockBack, flash;
};

}  // namespace tg
