#pragma once

#include <string>

#include "battle/units/bullet_type.h"
#include "battle/units/health_object.h"
#include "engine/scene/object.h"

namespace tg {

class Body;
class BoxCollider;
class Monster;
struct BulletConfigExcelItem;

// A shot that flies straight until it has used up its penetration, which is its health, or has left the field. If its
// hit effect carries a blast, the blast deals the damage in its place.
class Bullet : public HealthObject {
 public:
  void Bind(Binder& bind) override;

  virtual void Init(BulletType bulletType, const BulletConfigExcelItem& config, Vec2 direction, float repel);
  void InitType(BulletType bulletType);
  virtual void ParseConfig(const BulletConfigExcelItem& config);
  void SetPath(Vec2 direction);
  void SetProperties(const BigInt& plainDamage, int penetration, float critMultiplier, float critChance);
  void Dead() override;
  virtual void Recycle();

  bool hitEffectInBottom = false;  // At the feet of the monster, where the hit will push it.
  BulletType type = BulletType::玩家子弹;
  const BulletConfigExcelItem* bulletConfig = nullptr;
  int id = 0;
  BigInt damage;  // Before the roll.
  float repelRange = 0, critProbability = 0, critDamage = 0;
  float speed = 0, scale = 1;
  std::string shootEffect, hitEffect, hitSound;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  virtual void HurtMonster(BoxCollider& collider);
  // All of Init but the path.
  void Load(BulletType bulletType, const BulletConfigExcelItem& config, float repel);
  void DealDamage(Monster& monster) const;

  Handle<BoxCollider> boxCollider;

 private:
  void OnTrigger(BoxCollider& other);
  void HurtHero(BoxCollider& collider);

  Handle<Body> body;  // Blasts have none.
};

}  // namespace tg
