/*
 * Carries a shot through its pooled life. Loading sets the type and the config's values, SetPath
 * starts the flight, and SetProperties supplies damage and penetration. The collider's trigger
 * then leads to HurtMonster or HurtHero, which spend penetration through BeAttack, while OnFrame
 * removes shots that have left the field. Both ends meet in Recycle, which hands the object back
 * to the pool.
 */
#include "battle/units/bullet.h"

#include <algorithm>

#include "battle/effects/effect_factory.h"
#include "battle/units/blasts.h"
#include "battle/units/combat_rules.h"
#include "battle/units/hero.h"
#include "battle/units/monster.h"
#include "battle/units/shot_sounds.h"
#include "battle/units/tags.h"
#include "core/pools/pool_manager.h"
#include "core/sound/audio_manager.h"
#include "data/game_constant.h"
#include "data/sheets/bullet_config.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/binder.h"

namespace tg {
namespace {

// Beyond the edges of even the tallest screen.
constexpr float kFieldBottom = -20, kFieldTop = 30;

// Keeps a hit on the side of the monster that faces the hero, and off the top of its head.
Vec2 LimitHitEffectPos(Vec2 point, const BoxCollider& box) {
  const Vec2 feet = box.Self().Position(), scale = box.Self().LocalScale();
  // With feet at (5, 0), scale 1, and a box 2 high offset by 1, x is held to 4.3 to 4.7 and y to 0
  // to 1.5. The width is made positive because a mirrored scale would swap the bounds, which clamp
  // does not allow.
  const float width = std::abs(scale.x), height = box.size.y * scale.y, middle = feet.y + box.offset.y;
  return {std::clamp(point.x, feet.x - 0.7f * width, feet.x - 0.3f * width),
          std::clamp(point.y, middle - 0.5f * height, middle + 0.25f * height)};
}

}  // namespace

void Bullet::Bind(Binder& bind) { bind.Field("hitEffectInBottom", hitEffectInBottom); }

void Bullet::OnCreate() {
  body = Self().Get<Body>();
  boxCollider = &Self().Require<BoxCollider>();
  boxCollider->triggered.Connect(*this, [this](BoxCollider& other) { OnTrigger(other); });
}

void Bullet::Init(BulletType bulletType, const BulletConfigExcelItem& config, Vec2 direction, float repel) {
  // The speed comes from the config, so loading has to precede the path.
  Load(bulletType, config, repel);
  SetPath(direction);
}

void Bullet::Load(BulletType bulletType, const BulletConfigExcelItem& config, float repel) {
  InitType(bulletType);
  repelRange = repel;
  bulletConfig = &config;
  ParseConfig(config);
}

void Bullet::InitType(BulletType bulletType) {
  type = bulletType;
  // OnTrigger compares tags, so a pooled shot that changes sides needs both values renewed.
  Self().tag = Self().layer = type == BulletType::怪物子弹 ? tags::kMonsterBullet : tags::kHeroBullet;
}

void Bullet::ParseConfig(const BulletConfigExcelItem& config) {
  id = config.Id;
  speed = config.Speed;
  scale = config.Scale;
  shootEffect = config.ShootEffect;
  hitEffect = config.HitEffect;
  hitSound = config.HitSound;
  Self().SetLocalScale(scale);
}

void Bullet::SetPath(Vec2 direction) {
  Self().SetLocalRotation(FlightAngle(direction));
  // The direction's length multiplies the speed, so it should be a unit vector.
  body->velocity = direction * speed;
}

void Bullet::SetProperties(const BigInt& plainDamage, int penetration, float critMultiplier, float critChance) {
  damage = plainDamage;
  health = penetration;
  critDamage = critMultiplier;
  critProbability = critChance;
}

void Bullet::OnFrame() {
  const Vec3 at = Self().LocalPosition();
  const bool gone = std::abs(at.x) > GameConstant::BulletRecycleMaxX() || at.y < kFieldBottom || at.y > kFieldTop;
  // A shot with no velocity would never reach an edge, so it goes at once.
  if (gone || body->velocity == Vec2()) Recycle();
}

void Bullet::Dead() {
  // With no health left, IsAlive turns away further triggers for a shot already spent.
  health = 0;
  Recycle();
}

void Bullet::Recycle() {
  if (body) body->velocity = {};
  PoolManager::Instance().Despawn(Self());
}

void Bullet::OnTrigger(BoxCollider& other) {
  if (type == BulletType::玩家子弹 && other.Self().tag == tags::kMonster) HurtMonster(other);
  if (type == BulletType::怪物子弹 && other.Self().tag == tags::kHero) HurtHero(other);
}

void Bullet::HurtMonster(BoxCollider& collider) {
  if (!IsAlive()) return;
  Monster& monster = collider.Self().Require<Monster>();
  const Vec2 point = hitEffectInBottom ? Vec2(monster.Self().Position()) + Vec2(repelRange, 0)
                                       : LimitHitEffectPos(collider.ClosestPoint(Self().Position()), collider);
  // Penetration 3 against a resistance of 2 leaves 1, and a second such monster ends the shot.
  // That recycles it right here, yet the lines below still read its id, damage and config, so
  // these must outlast Recycle.
  BeAttack(monster.antiPenerate);
  if (const auto sound = HitSoundOf(hitSound)) AudioManager::Play(*sound);

  const Object* effect = EffectFactory::SpawnHitEffectOn(id, point, monster.Self());
  AoeBomb* blast = effect ? effect->GetInChildren<AoeBomb>() : nullptr;
  if (!blast) return DealDamage(monster);
  blast->Init(BulletType::玩家子弹, *bulletConfig, {}, repelRange);
  blast->SetProperties(damage, 1, critDamage, critProbability);
  // Comes last, so that the blast touches nothing before its frame count and damage are renewed.
  blast->SetColliderEnable(true);
}

void Bullet::DealDamage(Monster& monster) const {
  if (!monster.IsAlive()) return;
  const BigInt rolled = GameUtils::GetRealDamage(damage, critDamage, critProbability);
  monster.BeAttack(rolled, repelRange, LooksCritical(rolled, damage));
}

void Bullet::HurtHero(BoxCollider& collider) {
  if (!IsAlive()) return;
  Object& hero = collider.Self();
  Vec2 point = collider.ClosestPoint(Self().Position());
  // Keeps the effect from appearing to the left of the hero's own position.
  point.x = std::max(point.x, hero.Position().x);
  BeAttack(1);
  EffectFactory::SpawnHitEffectOn(id, point, hero);
  hero.Require<Hero>().BeAttack(damage);
}

}  // namespace tg
