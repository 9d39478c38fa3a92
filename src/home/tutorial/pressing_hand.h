#pragma once

#include "engine/scene/object.h"
#include "engine/tweens/tween.h"

namespace tg {

// The parts of Common/GuideHand, for a hand that comes down on the shoot button and stays there.
struct PressingHand {
  void Bind(Binder& bind);

  // Comes down from above. The marks show when it has landed.
  Tween Press() const;
  void Stop() const;

  Handle<Object> hand, image, image1;
};

}  // namespace tg
