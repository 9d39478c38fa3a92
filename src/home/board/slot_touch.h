#pragma once

#include "engine/ui/image.h"

namespace tg {

// Passes what the pointer does on a slot, or on the trash, to the board that is attached to MergeManager. Its rectangle
// is larger than its picture, so that a unit let go between two slots still lands on one.
class SlotTouch final : public Component {
 public:
  static constexpr int kTrash = -5;

  void Bind(Binder& bind) override;

  int slotIndex = -1;
  Handle<Image> background;  // The trash has none.

 private:
  void OnCreate() override;
};

}  // namespace tg
