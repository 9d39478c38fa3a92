#pragma once

#include "battle/units/hero.h"

namespace tg {

class SpriteRenderer;

// A hero whose attack is a beam. From the clip's "attack" event to its end, every monster in reach is hurt twice a
// second, wherever the beam seems to point. The two kinds differ only in how they draw it.
class BeamHero : public Hero {
 public:
  void StartAttack() { OnAttackJudge(); }

  float damageInterval = 0.5f;
  bool canAttack = false;

 protected:
  void OnAttackAnimationStart() override;
  void OnAttackJudge() override;
  virtual void HideBeam() = 0;
  virtual Vec2 HitPoint(const BoxCollider& box) const;

 private:
  void OnDisable() override;
  void OnAttackAnimationEnd() override;
  void OnAttackAnimationPlayCompleted() override;
  void UpdateAttack() override;
  void HurtAllInReach();
  void StopBeam();
};

// Its beam is light: all the sprites of its template, which fade in and out.
class TVHero final : public BeamHero {
 private:
  void OnCreate() override;
  void OnAttackAnimationStart() override;
  void HideBeam() override { FadeLights(0, 0.25f); }
  void FadeLights(float alpha, float seconds);

  std::vector<Handle<SpriteRenderer>> lights;
};

// Its beam is a stream of particles.
class TVHeroEx final : public BeamHero {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnAttackJudge() override;
  void HideBeam() override { lightPs->SetActive(false); }
  Vec2 HitPoint(const BoxCollider& box) const override;

  bool hitEffectInBottom = false;
  Handle<Object> lightPs;
};

}  // namespace tg
