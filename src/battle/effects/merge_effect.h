#pragma once

#include "engine/run/signal.h"
#include "engine/scene/component.h"

namespace tg {

// Two heads that swing apart and clap together on a slot of the board. Its animation says when they meet and when it
// is over.
class MergeEffect final : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init(int level, float itemScale);
  void ShowNewImage();
  void Recycle();

  Callback showNewImageAction;  // Runs when the heads meet. Set it after the spawn.
};

// The puff on the slot that a bought unit lands on. Its animation says when it is over.
class BuyEffect final : public Component {
 public:
  void Bind(Binder& bind) override;
  void Recycle();
};

}  // namespace tg
