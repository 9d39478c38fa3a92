/*
 * Gives two monsters their own ways to fight and pay. The bomb dies by playing its attack clip,
 * whose event deals the damage and pays, and whose end returns it to the pool. The reward monster
 * only crosses the field, pays for the hits it takes and bursts into worthless coins at death.
 * Both rely on Monster for health, knock-back and coins.
 */
#include "battle/units/special_monsters.h"

#include "battle/effects/effect_factory.h"
#include "battle/units/tags.h"
#include "core/sound/audio_manager.h"
#include "core/values/number_utils.h"
#include "data/enums.h"
#include "engine/physics/box_collider.h"
#include "engine/run/time.h"
#include "engine/skeletons/animation_state.h"

namespace tg {

void BombMonster::OnCreate() {
  Monster::OnCreate();
  // This adds to the collision hook connected by Monster::OnCreate: the hero is noticed through a
  // trigger, the barrier through a collision.
  boxCollider->triggered.Connect(*this, [this](BoxCollider& other) {
    if (other.Self().tag == tags::kHero) Touch(other.Self().Get<HealthObject>());
  });
}

// The base version is left out on purpose: for a dead unit it waits for "die", while here the end
// of "attack" finishes the death.
void BombMonster::RegisterAnimationEvent() {
  animationState->event.Connect(*this, [this](const std::string& name) {
    if (name == "attack") OnAttackJudge();
  });
  animationState->completed.Connect(*this, [this](const std::string& clip) {
    if (state != RoleState::dead && clip == "beattack") Idle();
    if (state == RoleState::dead && clip == "attack") Recycle();
  });
}

void BombMonster::OnCollision(Object& other) {
  if (other.tag == tags::kGuardBar) Touch(other.Parent()->Get<HealthObject>());
}

void BombMonster::Touch(HealthObject* target) {
  if (state == RoleState::dead) return;
  attackTarget = target;
  Attack();
}

void BombMonster::Dead() {
  if (state == RoleState::dead) return;
  state = RoleState::dead;
  SetEmptyAnimation(0, 0.1f);
  // Unlike Die, this does not collapse the monster yet. The blow, the coins and the collapse wait
  // for the clip's "attack" event.
  SetAnimation(1, "attack", false, 2);
  CountKill();
  EffectFactory::SpawnEffect("Sorvella/effect_guai_6", Self().Position(), Self().Rotation());
}

void BombMonster::OnAttackJudge() {
  // A bomb shot down far from its target hurts nobody, but it still pays and collapses below.
  if (HasLiveTarget() && TargetInAttackRange()) Strike(damage);
  DropCoins(FlyItemType::单个, 1);
  Collapse();
}

void RewardMonster::OnFrame() {
  UpdateDepth();
  if (state == RoleState::move) UpdateMove();
}

void RewardMonster::UpdateMove() {
  constexpr float kExitX = 10;
  Self().SetLocalX(Self().LocalPosition().x + moveSpeed * Time::Delta());
  // One that gets away goes back to the pool without counting as a kill or bursting into coins.
  if (Self().LocalPosition().x > kExitX) Recycle();
}

void RewardMonster::BeAttack(const BigInt& value, float repel, bool isCrit) {
  Monster::BeAttack(value, repel, isCrit);
  // Each hit pays its share of full health: 25 damage out of 100 brings a quarter of the monster's
  // worth.
  DropCoins(FlyItemType::单个, NumberUtils::BigIntegerDivision(value, maxHp));
  AudioManager::Play(AudioName::金Drossik受击);
  EffectFactory::SpawnEffect("Sorvella/effect_guai_3", Vec3(boxCollider->Center(), 0), Self().Rotation());
}

void RewardMonster::Dead() {
  if (state == RoleState::dead) return;
  Die(2);
  Launch(*this, SpillCoins());
}

Routine RewardMonster::SpillCoins() {
  co_await Delay(300);
  // The hits have already paid, so this burst carries nothing.
  BurstCoins(0);
  AudioManager::Play(AudioName::金Drossik死亡);
}

}  // namespace tg
