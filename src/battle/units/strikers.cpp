/*
 * Drives the flyers that deal one timed area blast and go back to their pool. Init takes a target
 * and starts the motion, and Arm loads the blast with its collider off. Strike, fired by a clip
 * event for Plane and by a tween for Clock, then turns that collider on, and Recycle ends the
 * flight. Meanwhile OnFrame keeps the flyer over its monster while that one is running.
 */
#include "battle/units/strikers.h"

#include <algorithm>

#include "battle/director/game_manager.h"
#include "battle/units/combat_rules.h"
#include "battle/units/monster.h"
#include "core/pools/pool_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "engine/skeletons/skeleton_animation.h"
#include "engine/tweens/tweens.h"

namespace tg {

constexpr std::string_view kStrikeClip = "attack2";

void Plane::OnCreate() {
  skeletonAnimation = Self().GetInChildren<SkeletonAnimation>();
  aoeBomb = Self().GetInChildren<AoeBomb>();
  RegisterAnimationEvent();
}

void Plane::RegisterAnimationEvent() {
  AnimationState& animationState = skeletonAnimation->State();
  animationState.event.Connect(*this, [this](const std::string& name) {
    if (name == "attack") Strike();
  });
  // Only the end of the strike clip sends the plane back; another clip played through SetAnimation
  // leaves it out.
  animationState.completed.Connect(*this, [this](const std::string& clip) {
    if (clip == kStrikeClip) Recycle();
  });
}

void Plane::Init(const BulletConfigExcelItem& config, const BigInt& damage, float critDamage, float critProbability,
                 float attackInterval, Monster* target) {
  monster = target;
  const float interval = SpedUp(attackInterval, GameManager::Instance().isAttackSpeedUp());
  skeletonAnimation->State().ClearTracks();  // Or it would glide in from where its last flight ended.
  SetAnimation(0, kStrikeClip, false, ClipSpeed(skeletonAnimation->FindClip(kStrikeClip)->duration, interval));
  Arm(config, damage, critDamage, critProbability);
}

void Plane::SetAnimation(int track, std::string_view clip, bool loop, float speed) {
  skeletonAnimation->Play(clip, loop, track);
  skeletonAnimation->State().timeScale = speed;
}

void Plane::Arm(const BulletConfigExcelItem& config, const BigInt& damage, float critDamage, float critProbability) {
  aoeBomb->Init(BulletType::玩家子弹, config, {}, 0);
  aoeBomb->SetProperties(damage, 1, critDamage, critProbability);
  // Recycle does not turn the collider off, so a reused flyer must start with it off, or it could
  // hit before its strike.
  aoeBomb->SetColliderEnable(false);
}

void Plane::Strike() {
  AudioManager::Play(AudioName::射击音效10);
  Self().GetInChildren<ParticleSystem>()->Play();
  aoeBomb->SetColliderEnable(true);
}

void Plane::OnFrame() {
  // Once in its pool, the monster may come back as another, far away.
  if (monster && !monster->Running()) monster = nullptr;
  if (monster) Self().SetLocalPosition(monster->Self().LocalPosition() + Vec3(0, hoverHeight, 0));
}

void Plane::Recycle() { PoolManager::Instance().Despawn(Self()); }

void Clock::Bind(Binder& bind) { bind.Field("sprite", sprite); }

void Clock::OnCreate() {
  // Plane::OnCreate calls the virtual RegisterAnimationEvent, which is empty for a clock: its
  // strike and its end come from the sequence in Init.
  Plane::OnCreate();
  hoverHeight = 1;
}

void Clock::Init(const BulletConfigExcelItem& config, const BigInt& damage, float critDamage, float critProbability,
                 float attackInterval, Monster* target) {
  monster = target;
  // The last flight left the picture at height 1, four times its size and faded out, so all three
  // are reset.
  Object& picture = sprite->Self();
  picture.SetLocalPosition(spriteOriginPos);
  picture.SetLocalScale(0);
  sprite->color = kWhite;

  const float period =
      std::min(origin_attack_interval, SpedUp(attackInterval, GameManager::Instance().isAttackSpeedUp()));
  // With a period of 1, the strike comes at 0.5 s, the swelling ends at 0.7 s, and ending is 0.8,
  // so the fade lasts until 0.94 s and the clock is recycled at 1.5 s. In general a flight takes 1
  // + period / 2 seconds.
  const float ending = 1 - 0.2f * period;
  tween::Sequence(*this)
      .Wait(0.4f * period)
      .Append(tween::MoveY(picture, 1, 0.1f * period).With(Ease::Linear))
      .Join(tween::ScaleTo(picture, 1.25f, 0.05f * period).With(Ease::OutBack))
      .Call([this] { Strike(); })
      .Append(tween::ScaleTo(picture, 4, 0.2f * period))
      .Append(tween::FadeTo(*sprite, 0, 0.3f * ending))
      .Wait(0.7f * ending)
      .Then([this] { AttackCompleted(); });
  Arm(config, damage, critDamage, critProbability);
}

}  // namespace tg
