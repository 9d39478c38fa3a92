#pragma once

#include "battle/units/bullet.h"
#include "engine/routines/routine.h"

// Bullets that stay where they are and hurt whatever is inside, without using up penetration.
namespace tg {

// The blast that a hit effect or a striker carries; it has no life of its own. For six frames from Init it hurts every
// monster that it touches. After those, the first one closes it, which is why a striker only ever hurts one.
class AoeBomb final : public Bullet {
 public:
  void Init(BulletType bulletType, const BulletConfigExcelItem& config, Vec2 direction, float repel) override;
  void SetColliderEnable(bool on);

 private:
  void OnFrame() override { ++frame; }
  void HurtMonster(BoxCollider& collider) override;

  int frame = 0;
};

// An area bullet: it appears at the hero's aim and lasts a second. It is mirrored, so its template is drawn facing
// left.
class AoeBombEx final : public Bullet {
 public:
  void Bind(Binder& bind) override;
  void Init(BulletType bulletType, const BulletConfigExcelItem& config, Vec2 direction, float repel) override;
  void ParseConfig(const BulletConfigExcelItem& config) override;
  void SetPos(Vec3 position);
  void PlayFeedbacks();

  bool isColliderEnable = false;  // Its delay is over.

 private:
  static constexpr float delayTime = 0.5f, during = 1;

  void OnFrame() override;
  void OnDisable() override { StopRoutines(*this); }
  void HurtMonster(BoxCollider& collider) override;
  Routine DelayCollider();

  float _offsetY = 0;
  bool NeedDelayEnableCollider = false;  // For a shot that is seen to fall before it hurts.
  float timer = 0;
};

}  // namespace tg
