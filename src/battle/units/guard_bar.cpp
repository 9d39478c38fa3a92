/*
 * Answers a blow with a flash and a shake, leaving health untouched.
 */
#include "battle/units/guard_bar.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tweens/tweens.h"

namespace tg {

void GuardBar::OnCreate() {
  sprite = Self().GetInChildren<SpriteRenderer>();
  health = 1;
  // Makes the inherited BeAttack return early, so health stays at 1 and IsAlive stays true.
  immuneHurt = true;
}

void GuardBar::BeAttack(const BigInt& value) {
  HealthObject::BeAttack(value);
  PlayHurtAni();
}

void GuardBar::PlayHurtAni() {
  constexpr Color kSore{1, 0.3f, 0.3f, 1};
  // Drops a flash in progress, so that quick blows restart it instead of overlapping.
  tween::KillAll(*sprite);
  tween::Sequence(*sprite)
      .Append(tween::ColorTo(*sprite, kSore, 0.05f))
      .Wait(0.1f)
      .Append(tween::ColorTo(*sprite, kWhite, 0.05f));
  Object& picture = sprite->Self();
  tween::Sequence(picture).Append(tween::MoveX(picture, -0.1f, 0.1f)).Append(tween::MoveX(picture, 0, 0.1f));
}

}  // namespace tg
