/*
 * Connects a unit's skeleton to its fighting. OnCreate finds the parts and wires the animation
 * signals to virtual hooks, through which heroes and monsters land blows, choose their next act or
 * leave the field. The remaining methods are shared tools for playing clips, measuring range and
 * health, and firing. Bullets and flashes come from EffectFactory under the unit's bulletId, so
 * Init must have set that before a shot.
 */
#include "battle/units/role.h"

#include "battle/effects/effect_factory.h"
#include "battle/effects/particle_auto_recycle.h"
#include "battle/units/blasts.h"
#include "battle/units/combat_rules.h"
#include "battle/units/hero.h"
#include "battle/units/path_bullet.h"
#include "core/values/number_utils.h"
#include "engine/physics/box_collider.h"
#include "engine/run/log.h"
#include "engine/skeletons/skeleton_animation.h"
#include "engine/widgets/bars.h"

namespace tg {

void Role::OnCreate() {
  skeletonAnimation = Self().GetInChildren<SkeletonAnimation>();
  animationState = &skeletonAnimation->State();
  healthBar = &Self().Require<HealthBar>();
  boxCollider = &Self().Require<BoxCollider>();
  // The order matters to the hero, whose volleys take the first muzzle as the reference for the
  // others.
  for (BoneFollower* follower : Self().GetAllInChildren<BoneFollower>()) muzzles.emplace_back(&follower->Self());
  // This comes after animationState is set, because the hooks are connected to it. The call is
  // virtual, so a subclass can wire other reactions.
  RegisterAnimationEvent();
}

void Role::RegisterAnimationEvent() {
  animationState->event.Connect(*this, [this](const std::string& name) {
    if (name == "attack") OnAttackJudge();
  });
  animationState->started.Connect(*this, [this](const std::string& clip) {
    if (clip == "attack") OnAttackAnimationStart();
  });
  animationState->ended.Connect(*this, [this](const std::string& clip) {
    if (clip == "attack") OnAttackAnimationEnd();
  });
  animationState->completed.Connect(*this, [this](const std::string& clip) {
    // For the dead only the end of "die" counts. An attack or stagger that finishes late would
    // otherwise set the unit going again.
    if (state == RoleState::dead) {
      if (clip == "die") OnDeadAnimationPlayCompleted();
    } else if (clip == "attack") {
      OnAttackAnimationPlayCompleted();
    } else if (clip == "beattack") {
      OnHurtAnimationPlayCompleted();
    }
  });
}

bool Role::SetAnimation(int track, std::string_view clip, bool loop, float speed) {
  // When the clip is missing, the function returns before touching the time scale, so what is
  // already playing keeps its speed.
  if (!skeletonAnimation->Play(clip, loop, track)) {
    Log::Error("Animation not found: {}", clip);
    return false;
  }
  animationState->timeScale = speed;
  return true;
}

void Role::SetEmptyAnimation(int track, float mixSeconds) { animationState->SetEmptyAnimation(track, mixSeconds); }

float Role::AttackClipSeconds() const {
  const SkeletonData::Clip* clip = skeletonAnimation->FindClip("attack");
  return clip ? clip->duration : 0;
}

void Role::Tint(Color color, float phase) {
  skeletonAnimation->fillColor = color;
  skeletonAnimation->fillPhase = phase;
}

float Role::DistanceTo(const Component& other) const { return Distance(Self().Position(), other.Self().Position()); }

// The bound is strict, as in the hero's choice of monsters: a target at exactly attackRange is out
// of reach.
bool Role::TargetInAttackRange() const { return attackTarget && DistanceTo(*attackTarget) < attackRange; }

// Before Init maxHp is 0, and the check keeps that from being divided by.
float Role::HealthRatio() const { return maxHp > 0 ? NumberUtils::BigIntegerDivision(health, maxHp) : 0; }

Vec2 Role::PointUp(float share) const {
  // The box is measured at the unit's scale: with a scale of 2, a box height of 1.5 and a share of
  // 0.5, the point lies 1.5 above the position.
  return Vec2(Self().Position()) + Vec2(0, Self().LocalScale().y * boxCollider->size.y * share);
}

void Role::ShowHealth(bool show, bool bump) { healthBar->UpdateBar(HealthRatio(), 0, 1, show, bump); }

void Role::SpawnBullets(BulletType type, const BigInt& bulletDamage, int penetration, Vec2 start, Vec2 end, int count,
                        float angle) {
  // Only the direction to the end point counts for the flight, not how far away it is.
  const Vec2 aim = Normalized(end - start);
  for (int i = 0; i < count; ++i) {
    Bullet* bullet = EffectFactory::SpawnBullet(type, bulletId, start, FanDirection(aim, i, count, angle), repelRange);
    // A bullet that could not be made is skipped, and the rest of the fan still flies.
    if (!bullet) continue;
    bullet->SetProperties(bulletDamage, penetration, critDamage, critProbability);
    // An area bullet also needs the place itself; all those of one fan get the same end point.
    if (auto* area = dynamic_cast<AoeBombEx*>(bullet)) area->SetPos(Vec3(end, 0));
    // The cast gives null when a monster fires, and the bullet then has no hero to ask for an aim.
    if (auto* path = dynamic_cast<PathBullet*>(bullet)) path->SetHero(dynamic_cast<Hero*>(this));
  }
}

void Role::FlashMuzzle(Object& muzzle, Vec2 aim) const {
  Object* flash = EffectFactory::SpawnShootEffect(bulletId, muzzle.Position(), aim);
  // There may be no flash, or one without this component; in either case nothing is left to attach
  // to the muzzle.
  if (auto* recycle = flash ? flash->Get<ParticleAutoRecycle>() : nullptr) recycle->SetPosTarget(muzzle);
}

}  // namespace tg
