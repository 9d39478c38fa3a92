#pragma once

#include "engine/routines/completion.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

namespace tg {

// Sits beside the View, and fits it to the screen and pans it.
class VirtualLensor final : public Component {
 public:
  // Also writes the constants that depend on the screen.
  void FitScreen();
  // Looks one screen ahead, lingers, and comes back.
  Completion LensorMove();
  // Jumps to the end of a pan, which ends the wait for it.
  void FinishMove() { lensorMoveTween.Complete(); }

 private:
  Tween lensorMoveTween;
};

}  // namespace tg
