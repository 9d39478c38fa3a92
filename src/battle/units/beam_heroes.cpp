/*
 * Runs a beam attack from the callbacks of its clip. The start plays the hum, the judge event
 * opens the damage window through canAttack, and UpdateAttack then hurts everything in reach on a
 * timer. StopBeam closes the window, silences the hum and lets the subclass hide its drawing
 * through HideBeam.
 */
#include "battle/units/beam_heroes.h"

#include "battle/director/game_manager.h"
#include "battle/effects/effect_factory.h"
#include "battle/units/combat_rules.h"
#include "battle/units/monster.h"
#include "core/sound/audio_manager.h"
#include "core/values/game_utils.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/run/time.h"
#include "engine/scene/binder.h"
#include "engine/tweens/tweens.h"
#include "engine/widgets/feedback_player.h"

namespace tg {

constexpr AudioName kBeamHum = AudioName::射击音效2;

void BeamHero::OnAttackAnimationStart() { AudioManager::Play(kBeamHum); }

void BeamHero::OnAttackJudge() {
  canAttack = true;
  // The timer starts full, so the next update hurts at once instead of half a second later.
  attackTime = damageInterval;
}

void BeamHero::UpdateAttack() {
  Hero::UpdateAttack();
  if (!canAttack) return;
  attackTime += Time::Delta();
  // Sped up, the wait drops from 0.5 to 0.25 seconds. The excess is discarded below, so a slow
  // frame brings one hit, not several.
  if (attackTime <= SpedUp(damageInterval, isSpeedUp)) return;
  attackTime = 0;
  HurtAllInReach();
}

void BeamHero::HurtAllInReach() {
  shootFeedbacks->Play();
  for (Monster* monster : GetInAttackRangeMonsterList()) {
    EffectFactory::SpawnHitEffectOn(bulletId, HitPoint(*monster->boxCollider), monster->Self());
    AudioManager::Play(AudioName::击中音效2_电视人);
    monster->BeAttack(GameUtils::GetRealDamage(damage, critDamage, critProbability), repelRange, false);
  }
}

Vec2 BeamHero::HitPoint(const BoxCollider& box) const { return box.Center(); }

void BeamHero::OnAttackAnimationEnd() {
  // While the state is still attack, the beam stays lit and goes on hurting.
  if (state != RoleState::attack) StopBeam();
}

void BeamHero::OnAttackAnimationPlayCompleted() {
  StopBeam();
  Hero::OnAttackAnimationPlayCompleted();
}

void BeamHero::StopBeam() {
  canAttack = false;
  AudioManager::Stop(kBeamHum);
  HideBeam();
}

void BeamHero::OnDisable() {
  Hero::OnDisable();
  AudioManager::Stop(kBeamHum);
}

// The lights are collected before the hint bubble, with sprites of its own, is hung on the hero.
void TVHero::OnCreate() {
  BeamHero::OnCreate();
  for (SpriteRenderer* light : Self().GetAllInChildren<SpriteRenderer>()) lights.emplace_back(light);
}

void TVHero::OnAttackAnimationStart() {
  BeamHero::OnAttackAnimationStart();
  FadeLights(0.45f, SpedUp(0.5f, isSpeedUp));
}

void TVHero::FadeLights(float alpha, float seconds) {
  for (SpriteRenderer* light : lights) {
    // A fade still running would fight the new one over the same alpha.
    tween::KillAll(*light);
    tween::FadeTo(*light, alpha, seconds);
  }
}

void TVHeroEx::Bind(Binder& bind) {
  bind.Field("hitEffectInBottom", hitEffectInBottom);
  bind.Field("lightPs", lightPs);
}

void TVHeroEx::OnAttackJudge() {
  BeamHero::OnAttackJudge();
  lightPs->SetActive(true);
}

Vec2 TVHeroEx::HitPoint(const BoxCollider& box) const {
  // A box 2 high at scale 1.5 puts the effect 1.5 below its centre.
  return box.Center() - Vec2(0, hitEffectInBottom ? box.size.y * box.Self().LocalScale().y / 2 : 0);
}

}  // namespace tg
