/*
 * Brings the hand down while it shrinks to its normal size, then shows the two marks. The tween is
 * returned so that the caller can still set it, for instance to real time.
 */
#include "home/tutorial/pressing_hand.h"

#include "engine/scene/binder.h"
#include "engine/tweens/tweens.h"

namespace tg {

void PressingHand::Bind(Binder& bind) {
  bind.Field("hand", hand);
  bind.Field("image", image);
  bind.Field("image1", image1);
}

Tween PressingHand::Press() const {
  constexpr float kSeconds = 0.5f;
  // Drops a press that is still running and hides its marks, so a repeated call starts from above.
  Stop();
  hand->SetLocalPosition(Vec2(50, 100));
  hand->SetLocalScale(1.5f);
  return tween::Sequence(*hand)
      .Append(tween::MoveTo(*hand, Vec2(0, 0), kSeconds))
      .Join(tween::ScaleTo(*hand, 1, kSeconds))
      .Then([*this] {
        image->SetActive(true);
        image1->SetActive(true);
      });
}

void PressingHand::Stop() const {
  tween::KillAll(*hand);
  image->SetActive(false);
  image1->SetActive(false);
}

}  // namespace tg
