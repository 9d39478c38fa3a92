#pragma once

#include <vector>

#include "engine/routines/completion.h"
#include "engine/scene/object.h"

namespace tg {

// A guide darkens its panel, lifts what the player is to use above the shade, and points at it until that is done. It
// starts in its first frame. Once it is over it stays, hidden, until its panel closes.
class Guider : public Component {
 public:
  void Bind(Binder& bind) override;

  // The player has done the step. An override runs this one and then reports or saves the step.
  virtual void GuideOver() { Dismiss(); }
  // To co_await. It never completes if the panel closes first.
  Completion IsClosed() const { return closed; }

 protected:
  static constexpr int kControlOrder = 2, kUnitOrder = 3, kDragOrder = 4;

  // Draws the object, and lets it take input, above the shade.
  void Lift(Object* object, int order = kControlOrder);
  static void Lower(Object& object);
  // Keeps the hand on the control, at `handOffset` from its centre, and the advice in line with it.
  void PointAt(Object& control);
  // Ends the guide without a trace, which is also the way out of a step that cannot be done.
  void Dismiss();

  Handle<Object> guideHand;
  Vec2 handOffset{};

 private:
  void OnAnimate() override;

  Completion closed;
  Handle<Object> advice, target;
  std::vector<Handle<Object>> lifted;
};

}  // namespace tg
