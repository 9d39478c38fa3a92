#pragma once

#include "engine/tweens/tween.h"
#include "engine/ui/pointer_handler.h"

namespace tg {

class SkeletonAnimation;

// A pooled crate that floats in over the home page. A tap bursts its balloons, and a second later its panel opens,
// unless the page has taken the crate back by then.
class AirDropBase : public PointerHandler {
 public:
  void Bind(Binder& bind) override;
  // One tap for each arrival.
  bool Takes(Gesture gesture) const override { return !isClicked && gesture == Gesture::Press; }
  void OnPointerClick(const PointerEvent& event) override;

  // Flies in to where it stands now.
  void Init();
  void Recycle();

 private:
  virtual void OpenPanel() = 0;
  void Bob();

  Handle<SkeletonAnimation> skeletonGraphic;
  Vec2 originPos;
  Tween sequence;
  bool isClicked = false;
};

// Opens a BigAirDropPanel.
class BigAirDrop final : public AirDropBase {
  void OpenPanel() override;
};

// Opens a SmallAirDropPanel.
class SmallAirDrop final : public AirDropBase {
  void OpenPanel() override;
};

}  // namespace tg
