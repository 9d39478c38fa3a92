/*
 * Turns a template or a name into a placed, running object. The public methods find a template,
 * either through a bullet's row or by the name of an item or effect, and it reaches Place directly
 * or by way of SpawnOnField or PlaceUnscaled. A component's Init, where there is one to call, then
 * starts it. Field positions are counted in the effect root's space. A bullet part that cannot be
 * found gives null, which callers have to expect.
 */
#include "battle/effects/effect_factory.h"

#include "battle/director/game_manager.h"
#include "battle/effects/floating_texts.h"
#include "battle/effects/fly_items.h"
#include "battle/effects/particle_auto_recycle.h"
#include "battle/home_link.h"
#include "battle/units/bullet.h"
#include "battle/units/combat_rules.h"
#include "core/panels/ui_manager.h"
#include "core/pools/pool_manager.h"
#include "core/resources/required.h"
#include "core/resources/resource_loader.h"
#include "core/values/position_convert.h"
#include "data/global_excel_data.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail.h"

namespace tg {
namespace {

// Lower z is nearer the viewer.
constexpr Vec3 kJustInFront{0, 0, -0.0001f};

// It keeps the scale that its template gave it.
Object& Place(const TemplatePtr& source, Object& parent, Vec3 localPosition) {
  Object& object = *PoolManager::Instance().Spawn(source);
  object.name = source->name;
  // The parent comes first, as the local position is counted from it.
  object.SetParent(&parent);
  object.SetLocalPosition(localPosition);
  return object;
}

Object& PlaceUnscaled(const TemplatePtr& source, Object& parent, Vec3 localPosition = {}) {
  Object& object = Place(source, parent, localPosition);
  object.SetLocalScale(1);
  return object;
}

// "Bullet3", "Shoot3" and "Hit3" all lie in the folder of bullet 3. Null when the row names nothing that exists.
TemplatePtr LoadBulletPart(int bulletId, std::string BulletConfigExcelItem::*column, std::string_view prefix) {
  const BulletConfigExcelItem* config = GlobalExcelData::GetBulletConfig(bulletId);
  if (!config || (config->*column).empty()) return nullptr;
  const std::string& name = config->*column;
  // The folder follows the name in the row, not the id: "Bullet3" gives folder "3" even for row 7,
  // and a name without the prefix is its own folder.
  return ResourceLoader::LoadBulletEffect(name.starts_with(prefix) ? name.substr(prefix.size()) : name, name);
}

}  // namespace

Object& EffectFactory::SpawnOnField(const TemplatePtr& source, Vec3 position, float rotation) {
  Object& object = Place(source, *GameManager::Instance().effectRoot, position);
  // Set even when it is 0, or a pooled object could keep the angle of its last use.
  object.SetLocalRotation(rotation);
  return object;
}

Bullet* EffectFactory::SpawnBullet(BulletType type, int bulletId, Vec2 start, Vec2 direction, float repelRange) {
  const TemplatePtr source = LoadBulletPart(bulletId, &BulletConfigExcelItem::TemplateName, "Bullet");
  if (!source) return nullptr;
  Object& object = SpawnOnField(source, Vec3(start, 0));
  Bullet* bullet = object.Get<Bullet>();
  // A template without a Bullet goes straight back to the pool, so the caller sees null and
  // nothing is left on the field.
  if (!bullet) {
    PoolManager::Instance().Despawn(object);
    return nullptr;
  }
  // The row exists here, because LoadBulletPart gives null without one.
  bullet->Init(type, *GlobalExcelData::GetBulletConfig(bulletId), direction, repelRange);
  // Done after the placing, or a pooled trail could draw a streak from the bullet's last place to
  // the new start.
  for (Trail* trail : object.GetAllInChildren<Trail>(Search::All)) trail->Clear();
  return bullet;
}

Object* EffectFactory::SpawnShootEffect(int bulletId, Vec2 start, Vec2 end) {
  const TemplatePtr source = LoadBulletPart(bulletId, &BulletConfigExcelItem::ShootEffect, "Shoot");
  // Turned along the shot: from (1, 1) to (4, 5) the direction is (0.6, 0.8).
  return source ? &SpawnOnField(source, Vec3(start, 0), FlightAngle(Normalized(end - start))) : nullptr;
}

Object* EffectFactory::SpawnHitEffect(int bulletId, Vec3 position) {
  const TemplatePtr source = LoadBulletPart(bulletId, &BulletConfigExcelItem::HitEffect, "Hit");
  return source ? &SpawnOnField(source, position) : nullptr;
}

Object* EffectFactory::SpawnHitEffectOn(int bulletId, Vec2 position, Object& victim) {
  Object* effect = SpawnHitEffect(bulletId, Vec3(position, 0));
  // ParticleAutoRecycle drops its targets when enabled, so this one is set after the spawn. An
  // effect without that component gets no target and stays where it was placed.
  if (auto* recycle = effect ? effect->Get<ParticleAutoRecycle>() : nullptr) recycle->SetZTarget(victim);
  return effect;
}

void EffectFactory::SpawnDamageNumber(const BigInt& damage, bool isCrit, Vec2 position) {
  Object& number = SpawnOnField(RequiredItem("DamageNumber"), Vec3(position.x, position.y + 3, -0.5f));
  // The last use shrank it to 0, and the swell has to start from 1.
  number.SetLocalScale(1);
  number.Require<DamageNumber>().Init(damage, isCrit);
}

void EffectFactory::SpawnGameFlyItem(RewardType rewardType, FlyItemType flyType, const BigInt& count, Vec3 position) {
  Object& item = SpawnOnField(RequiredItem("GameFlyItem"), position + kJustInFront);
  item.Require<GameFlyItem>().Init(rewardType, flyType, count);
}

void EffectFactory::SpawnUIFlyItem(RewardType rewardType, FlyItemType flyType, const BigInt& count, Vec3 position) {
  // UIFlyItem converts its target in the same way, so start and end share one space.
  Object& item = Place(RequiredItem("UIFlyItem"), UIManager::Instance().Self().Child("UIFlyRoot"),
                       Vec3(PositionConvert::ConvertUIToScreenPos(position), 0));
  item.Require<UIFlyItem>().Init(rewardType, flyType, count);
}

void EffectFactory::SpawnGamePackage(Vec3 position) {
  SpawnOnField(RequiredItem("GamePackageItem"), position + kJustInFront).Require<GameFlyPackage>().Init();
}

void EffectFactory::SpawnFlyText(RewardType rewardType, const BigInt& count, Object& parent, float time) {
  PlaceUnscaled(RequiredItem("FlyTextItem"), parent).Require<FlyTextItem>().Init(rewardType, count, time);
}

Object& EffectFactory::SpawnEffect(const std::string& name, Vec3 position, float rotation) {
  Object& effect = SpawnOnField(RequiredEffect(name), position, rotation);
  effect.name = name;
  return effect;
}

Object& EffectFactory::SpawnPropEffect(const std::string& name, float x, float y) {
  return SpawnEffect(name, Vec3(x, y, 0));
}

ParticleSystem& EffectFactory::SpawnPropEffect(const std::string& name, Object& parent) {
  return PlaceUnscaled(RequiredEffect(name), parent).Require<ParticleSystem>();
}

void EffectFactory::SpawnSaleEffect(Vec3 worldPosition, Object& parent) {
  // SetPosition takes world coordinates and overrides the parent's origin, where PlaceUnscaled put
  // it.
  PlaceUnscaled(RequiredEffect("SaleEffect"), parent).SetPosition(worldPosition);
}

MergeEffect& EffectFactory::SpawnMergeEffect(Vec2 localPosition, int level, Object& parent, float itemScale) {
  Object& object = PlaceUnscaled(RequiredEffect("MergeEffect"), parent, Vec3(localPosition, 0));
  MergeEffect& effect = object.Require<MergeEffect>();
  // Init drops the callback of the last use, so a caller sets its own on the effect returned.
  effect.Init(level, itemScale);
  return effect;
}

void EffectFactory::SpawnBuyEffect(Vec2 localPosition, Object& parent) {
  PlaceUnscaled(RequiredEffect("BuyEffect"), parent, Vec3(localPosition, 0));
}

void EffectFactory::SpawnAirDrop(bool isBig, Object& parent) {
  home_link::StartAirDrop(Place(RequiredItem(isBig ? "BigAirDrop" : "SmallAirDrop"), parent, {}));
}

}  // namespace tg
