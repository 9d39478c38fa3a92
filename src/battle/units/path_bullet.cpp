/*
 * Flies a bullet in two legs: Init sends it off diagonally and starts a short timer, and Turn then
 * points it at its hero's current aim. SetHero comes after Init and must be called before the
 * timer runs out. Recycle cancels the timer and gives back the turn effect.
 */
#include "battle/units/path_bullet.h"

#include "battle/effects/effect_factory.h"
#include "battle/units/hero.h"
#include "core/pools/pool_manager.h"
#include "engine/scene/binder.h"

namespace tg {

void PathBullet::Bind(Binder& bind) {
  Bullet::Bind(bind);
  bind.Field("turnEffect", turnEffect);
}

void PathBullet::Init(BulletType bulletType, const BulletConfigExcelItem& config, Vec2, float repel) {
  // A timer left from an earlier flight would turn this one too early.
  sequence.Kill();
  // The direction passed in is ignored; the first leg always points down and to the right.
  Bullet::Init(bulletType, config, Normalized({1, -1}), repel);
  sequence = tween::Sequence(*this).Wait(0.1f).Then([this] { Turn(); });
}

void PathBullet::SetHero(Hero* shooter) { hero = shooter; }

void PathBullet::Turn() {
  if (turnEffect) effectObj = &EffectFactory::SpawnOnField(turnEffect, Self().Position());
  // Without a hero, as when a monster fired it, the bullet keeps its first course.
  if (hero) SetPath(Normalized(hero->GetNowTargetPos() - Vec2(Self().Position())));
}

void PathBullet::Recycle() {
  sequence.Kill();
  if (effectObj) PoolManager::Instance().Despawn(*effectObj);
  // The pooled bullet flies again and must not hand back the same effect twice.
  effectObj = nullptr;
  Bullet::Recycle();
}

}  // namespace tg
