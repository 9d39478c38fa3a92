/*
 * Scales, sounds and greys the game's buttons. Two tweens share the object's scale: the endless
 * breathing loop in sequence and the short press tween. A press therefore pauses the loop, and the
 * release lets it go on only once the button is back at its resting scale.
 */
#include "core/panels/button_base.h"

#include "core/panels/material_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"

namespace tg {
namespace {

template <class Kind>
void SetGrayBelow(const Object& object, bool value) {
  const Material material = value ? MaterialManager::GetUIGrayMaterial() : Material();
  for (Kind* drawable : object.GetAllInChildren<Kind>()) material.ApplyTo(*drawable);
}

}  // namespace

void ButtonBase::Bind(Binder& bind) {
  Button::Bind(bind);
  bind.Field("scaleAnimation", scaleAnimation);
  bind.Field("breath", breath);
  bind.Field("breathRatio", breathRatio);
  bind.Field("hasAudio", hasAudio);
}

void ButtonBase::OnCreate() {
  // Must come before Breathe, which builds its targets from the resting scale.
  SetStartScale(Self().LocalScale().x, Self().LocalScale().y);
  Breathe();
}

// A pooled button lost its loop when it was handed back.
void ButtonBase::OnEnable() { Breathe(); }

void ButtonBase::Breathe() {
  if (!breath) return;
  // Resumes a loop paused by a press, and keeps OnCreate and OnEnable from starting two loops.
  if (sequence.Active()) return sequence.Resume();
  sequence = tween::Sequence(*this).Loops(kForever);
  // With a ratio of 0.05 and a start scale of 1, it goes to 1.05, 1, 0.95 and 1, half a second
  // each, so a breath takes two seconds.
  for (const float share : {1 + breathRatio, 1.0f, 1 - breathRatio, 1.0f}) {
    sequence.Append(tween::ScaleTo(Self(), startScaleX * share, 0.5f).With(Ease::Linear));
  }
}

Tween ButtonBase::ScaleToShare(float share) {
  // A quick release would otherwise leave two tweens pulling at the scale. Real time lets the
  // button give while game time stands.
  press.Kill();
  return press = tween::ScaleTo(Self(), Vec2(startScaleX, startScaleY) * share, 0.1f).With(Ease::Linear).OnRealTime();
}

void ButtonBase::OnPointerDown(const PointerEvent&) {
  if (!scaleAnimation) return;
  sequence.Pause();
  ScaleToShare(0.95f);
}

void ButtonBase::OnPointerUp(const PointerEvent&) {
  if (scaleAnimation) ScaleToShare(1).Then([this] { Breathe(); });
}

void ButtonBase::OnPointerClick(const PointerEvent& event) {
  Button::OnPointerClick(event);
  if (hasAudio) AudioManager::Play(AudioName::按钮点击);
}

void ButtonBase::SetButtonEnable(bool value) {
  SetGray(!value);
  SetEnabled(value);
}

void ButtonBase::SetGray(bool value) {
  SetChildrenImageGray(value);
  SetChildrenTextGray(value);
}

void ButtonBase::SetChildrenImageGray(bool value) { SetGrayBelow<Image>(Self(), value); }
void ButtonBase::SetChildrenTextGray(bool value) { SetGrayBelow<Text>(Self(), value); }

// A breathing loop that is already built keeps its old targets; the next press uses the new scale.
void ButtonBase::SetStartScale(float x, float y) {
  startScaleX = x;
  startScaleY = y;
}

}  // namespace tg
