#pragma once

#include "engine/tweens/tween.h"
#include "engine/ui/button.h"

namespace tg {

// The game's button: it gives under a press, may breathe, sounds when clicked and can be greyed. The press and the
// sound do not depend on `interactable`; only a disabled button is deaf.
class ButtonBase : public Button {
 public:
  void Bind(Binder& bind) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  // Greys and disables the button, or the reverse.
  void SetButtonEnable(bool value);
  // Acts on the images and texts, on and below the button, that are active now.
  void SetGray(bool value);
  // Replaces the scale at which the button rests.
  void SetStartScale(float x, float y);

  bool scaleAnimation = true, breath = false;
  float breathRatio = 0.05f;
  bool hasAudio = true;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Breathe();
  Tween ScaleToShare(float share);
  void SetChildrenImageGray(bool value);
  void SetChildrenTextGray(bool value);

  float startScaleX = 1, startScaleY = 1;
  Tween sequence, press;
};

}  // namespace tg
