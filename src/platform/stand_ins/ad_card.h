#pragma once

#include <optional>

#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace tg {

// The placeholder that covers the screen in place of an ad. The game is suspended behind it, and its tweens with it, so
// whoever shows the card also moves it on.
class AdCard final : public Component {
 public:
  enum class Outcome { Dismissed, Watched };
  static constexpr float kVideoSeconds = 3;

  void Bind(Binder& bind) override;

  // A rewarded card counts down and then ends by itself. Any other stays until it is closed.
  void Begin(bool rewarded);
  // Nothing while it is still showing.
  std::optional<Outcome> Advance(float seconds);

 private:
  void Dismiss() { dismissed = true; }
  void Pose();

  Handle<Object> bg, rays, picture, countdown, continueButton;
  Handle<Image> fill;
  Handle<Text> secondsText;
  double elapsed = 0;
  bool rewarded = false, dismissed = false;
};

}  // namespace tg
