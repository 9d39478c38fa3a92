/*
 * Turns presses into the director's shootButtonTouchDown flag, which isAttackSpeedUp reads
 * together with energy, and keeps sprite, word and press effects in step with it. Lifting the
 * finger and locking the button both end in Release, so locking also clears the flag.
 */
#include "battle/controls/shoot_button.h"

#include "battle/director/game_manager.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"

namespace tg {
namespace {

constexpr float kPressDepth = 16;  // How far the cap sinks, and its word with it.

}  // namespace

void ShootButton::Bind(Binder& bind) {
  bind.Field("lockSprite", lockSprite);
  bind.Field("downSprite", downSprite);
  bind.Field("upSprite", upSprite);
  bind.Field("pressEffect", pressEffect);
  bind.Field("pressEffect1", pressEffect1);
  bind.Field("label", label);
}

void ShootButton::OnCreate() {
  image = &Self().Require<Image>();
  // The resting height is read once, so ShowLook sets absolute heights and repeated presses don't
  // add up.
  labelY = label->LocalPosition().y;
  SetEffectActive(false);
}

void ShootButton::OnPointerDown(const PointerEvent&) {
  if (!enable) return;
  GameManager::Instance().shootButtonTouchDown = true;
  ShowLook(downSprite);
  pressEffect->SetLocalScale(0.8f);
  pressEffect1->SetLocalScale(0.8f);
  SetEffectActive(true);
}

void ShootButton::OnPointerUp(const PointerEvent&) { Release(); }

void ShootButton::Release() {
  GameManager::Instance().shootButtonTouchDown = false;
  SetEffectActive(false);
  // SetEnable stores the new value before it calls Release, so locking ends with lockSprite and a
  // plain lift with upSprite.
  ShowLook(enable ? upSprite : lockSprite);
}

void ShootButton::SetEnable(bool value) {
  enable = value;
  if (enable) {
    ShowLook(upSprite);
  } else {
    Release();
  }
}

void ShootButton::SetEffectActive(bool value) {
  pressEffect->SetActive(value);
  pressEffect1->SetActive(value);
}

void ShootButton::ShowLook(const SpritePtr& sprite) {
  image->sprite = sprite;
  label->SetLocalY(sprite == downSprite ? labelY - kPressDepth : labelY);
}

}  // namespace tg
