#pragma once

#include "engine/scene/component.h"

namespace tg {

class Text;

// The label of a speed-up button: it counts the doubled income down, and says what the button offers when that is over.
class SpeedUpButton final : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnFrame() override;

  Handle<Text> descText;
  bool needUpdate = false;
  bool isSpeedUp = false;  // It is the button that opens the offer, not the one that plays the video at once.
};

}  // namespace tg
