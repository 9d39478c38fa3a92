/*
 * Two bullets without flight: both load their config without setting a path, and replace OnFrame
 * because the inherited one reads a body that blasts lack. AoeBomb counts frames to decide when to
 * close its collider, while AoeBombEx counts seconds and recycles itself.
 */
#include "battle/units/blasts.h"

#include "battle/units/monster.h"
#include "engine/physics/box_collider.h"
#include "engine/run/time.h"
#include "engine/scene/binder.h"
#include "engine/widgets/feedback_player.h"

namespace tg {
namespace {

void PlayFeedbackOf(const Object& blast) {
  if (auto* feedback = blast.GetInChildren<FeedbackPlayer>()) feedback->Play();
}

}  // namespace

void AoeBomb::Init(BulletType bulletType, const BulletConfigExcelItem& config, Vec2, float repel) {
  frame = 0;
  Load(bulletType, config, repel);
}

void AoeBomb::SetColliderEnable(bool on) {
  boxCollider->SetEnabled(on);
  if (on) PlayFeedbackOf(Self());
}

void AoeBomb::HurtMonster(BoxCollider& collider) {
  // The touch that closes the collider still deals its damage below.
  if (frame > 5) SetColliderEnable(false);
  DealDamage(collider.Self().Require<Monster>());
}

void AoeBombEx::Bind(Binder& bind) {
  Bullet::Bind(bind);
  bind.Field("_offsetY", _offsetY);
  bind.Field("NeedDelayEnableCollider", NeedDelayEnableCollider);
  bind.Handler("PlayFeedbacks", &AoeBombEx::PlayFeedbacks);
}

void AoeBombEx::Init(BulletType bulletType, const BulletConfigExcelItem& config, Vec2, float repel) {
  isColliderEnable = false;
  timer = 0;
  Load(bulletType, config, repel);
  boxCollider->SetEnabled(true);
}

void AoeBombEx::ParseConfig(const BulletConfigExcelItem& config) {
  Bullet::ParseConfig(config);
  // Must follow the inherited call, which sets an unmirrored scale.
  Self().SetLocalScale(Vec2(-scale, scale));
}

void AoeBombEx::SetPos(Vec3 position) {
  Self().SetLocalPosition(position + Vec3(0, _offsetY, 0));
  // Call this after Init, which enables the collider that the delay has to switch off again.
  if (NeedDelayEnableCollider) Launch(*this, DelayCollider());
}

Routine AoeBombEx::DelayCollider() {
  boxCollider->SetEnabled(isColliderEnable = false);
  // Waits 500 ms, which leaves about half a second of harm before the blast is recycled.
  co_await Delay(static_cast<int>(delayTime * 1000));
  boxCollider->SetEnabled(isColliderEnable = true);
}

void AoeBombEx::PlayFeedbacks() { PlayFeedbackOf(Self()); }

void AoeBombEx::OnFrame() {
  timer += Time::Delta();
  if (timer > during) Recycle();
}

void AoeBombEx::HurtMonster(BoxCollider& collider) { DealDamage(collider.Self().Require<Monster>()); }

}  // namespace tg
