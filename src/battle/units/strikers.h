#pragma once

#include "battle/units/blasts.h"

namespace tg {

class Monster;
class SkeletonAnimation;
class SpriteRenderer;

// A flyer that a hero calls in. It hangs over its monster while it plays one clip, sets off its blast at the clip's
// "attack" event, and then returns to its pool.
class Plane : public Component {
 public:
  // Without a monster it stays where it is.
  virtual void Init(const BulletConfigExcelItem& config, const BigInt& damage, float critDamage, float critProbability,
                    float attackInterval, Monster* target);
  void SetAnimation(int track, std::string_view clip, bool loop, float speed);
  void Recycle();

  Handle<Monster> monster;

 protected:
  void OnCreate() override;
  virtual void RegisterAnimationEvent();
  void Arm(const BulletConfigExcelItem& config, const BigInt& damage, float critDamage, float critProbability);
  void Strike();

  float hoverHeight = 3;

 private:
  void OnFrame() override;

  Handle<SkeletonAnimation> skeletonAnimation;
  Handle<AoeBomb> aoeBomb;
};

// A striker that is a single picture: it falls on its monster, swells and fades.
class Clock final : public Plane {
 public:
  void Bind(Binder& bind) override;
  void Init(const BulletConfigExcelItem& config, const BigInt& damage, float critDamage, float critProbability,
            float attackInterval, Monster* target) override;
  void AttackCompleted() { Recycle(); }

 private:
  static constexpr Vec2 spriteOriginPos{0, 10};
  static constexpr float origin_attack_interval = 1.233f;  // The longest that its fall and burst may take.

  void OnCreate() override;
  void RegisterAnimationEvent() override {}

  Handle<SpriteRenderer> sprite;
};

}  // namespace tg
