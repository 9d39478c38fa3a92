#pragma once

#include <string>

#include "battle/effects/fly_item_type.h"
#include "battle/effects/merge_effect.h"
#include "battle/units/bullet_type.h"
#include "core/values/big_int.h"
#include "data/enums.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace tg {

class Bullet;
class ParticleSystem;

// Takes everything short-lived out of the pools, places it and starts it. Each of these things returns to its pool by
// itself. Unless a parent is given, they go under the director's effect root.
class EffectFactory {
 public:
  // Null when the bullet's row names no such thing.
  static Bullet* SpawnBullet(BulletType type, int bulletId, Vec2 start, Vec2 direction, float repelRange);
  static Object* SpawnShootEffect(int bulletId, Vec2 start, Vec2 end);
  static Object* SpawnHitEffect(int bulletId, Vec3 position);
  // The same, staying just in front of whoever was hit.
  static Object* SpawnHitEffectOn(int bulletId, Vec2 position, Object& victim);

  static void SpawnDamageNumber(const BigInt& damage, bool isCrit, Vec2 position);
  // The amount is credited when the item reaches its bar.
  static void SpawnGameFlyItem(RewardType rewardType, FlyItemType flyType, const BigInt& count, Vec3 position);
  // The same from the world position of an element of the interface.
  static void SpawnUIFlyItem(RewardType rewardType, FlyItemType flyType, const BigInt& count, Vec3 position);
  static void SpawnGamePackage(Vec3 position);
  static void SpawnFlyText(RewardType rewardType, const BigInt& count, Object& parent, float time);

  static Object& SpawnOnField(const TemplatePtr& source, Vec3 position, float rotation = 0);
  static Object& SpawnEffect(const std::string& name, Vec3 position, float rotation = 0);
  static Object& SpawnPropEffect(const std::string& name, float x, float y);
  // This one stays with its parent, who switches it on and off.
  static ParticleSystem& SpawnPropEffect(const std::string& name, Object& parent);

  static void SpawnSaleEffect(Vec3 worldPosition, Object& parent);
  static MergeEffect& SpawnMergeEffect(Vec2 localPosition, int level, Object& parent, float itemScale);
  static void SpawnBuyEffect(Vec2 localPosition, Object& parent);
  static void SpawnAirDrop(bool isBig, Object& parent);
};

}  // namespace tg
