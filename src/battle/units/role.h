#pragma once

#include <string_view>
#include <vector>

#include "battle/units/bullet_type.h"
#include "battle/units/health_object.h"
#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace tg {

class AnimationState;
class BoxCollider;
class HealthBar;
class SkeletonAnimation;

enum class RoleState { idle, drop, move, attack, hurt, dead };

// A fighting figure: the hero or a monster. Its skeleton keeps the time of the fight: a blow lands at the "attack"
// event of a clip, and the unit moves on when a clip completes. Units are pooled, so the hooks are connected once and
// Init sets everything else afresh.
class Role : public HealthObject {
 public:
  // The speed holds for all tracks. False, with an error in the log, when the skeleton has no such clip.
  bool SetAnimation(int track, std::string_view clip, bool loop, float speed);
  void SetEmptyAnimation(int track, float mixSeconds);

  bool HasLiveTarget() const { return attackTarget && attackTarget->IsAlive(); }
  bool TargetInAttackRange() const;
  float DistanceTo(const Component& other) const;
  float HealthRatio() const;
  // The point of the world that lies this share of its box above its feet.
  Vec2 PointUp(float share) const;
  // A fan of `count` bullets, `angle` degrees apart, about the line from start to end.
  void SpawnBullets(BulletType type, const BigInt& bulletDamage, int penetration, Vec2 start, Vec2 end, int count,
                    float angle);

  Handle<SkeletonAnimation> skeletonAnimation;
  AnimationState* animationState = nullptr;
  Handle<HealthBar> healthBar;
  Handle<BoxCollider> boxCollider;
  RoleState state = RoleState::idle;
  Handle<HealthObject> attackTarget;
  BigInt maxHp = 0, damage = 0;
  float critDamage = 0, critProbability = 0;
  float attackRange = 0, attackInterval = 0, attackTime = 0;
  int bulletId = 0;  // 0 fights hand to hand.
  float repelRange = 0;

 protected:
  void OnCreate() override;

  virtual void RegisterAnimationEvent();
  virtual void OnAttackAnimationStart() {}
  virtual void OnAttackJudge() {}
  virtual void OnAttackAnimationEnd() {}
  virtual void OnAttackAnimationPlayCompleted() {}
  virtual void OnHurtAnimationPlayCompleted() {}
  virtual void OnDeadAnimationPlayCompleted() {}

  float AttackClipSeconds() const;
  void Tint(Color color, float phase);
  void ShowHealth(bool show, bool bump);
  void FlashMuzzle(Object& muzzle, Vec2 aim) const;

  std::vector<Handle<Object>> muzzles;  // The objects that follow a bone.
};

}  // namespace tg
