#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/pointer_handler.h"

namespace tg {

class Image;

// The big red button. While it is held, and energy lasts, the hero fires twice as fast.
class ShootButton final : public PointerHandler {
 public:
  void Bind(Binder& bind) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  // Locking it lets go of it.
  void SetEnable(bool value);
  void SetEffectActive(bool value);
  // As if the finger had been lifted.
  void Release();

  bool enable = false;  // It takes presses. Change it with SetEnable.

 private:
  void OnCreate() override;
  void ShowLook(const SpritePtr& sprite);

  SpritePtr lockSprite, downSprite, upSprite;
  Handle<Object> pressEffect, pressEffect1, label;
  Handle<Image> image;
  float labelY = 0;
};

}  // namespace tg
