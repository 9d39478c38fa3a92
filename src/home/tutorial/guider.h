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

  // Lowers what was lifted and hides the guide. An override must begin by calling this one.
  virtual void GuideOver();
  // To co_await. It never completes if the panel closes first.
  Completion IsClosed() const { return closed; }

 protected:
  static constexpr int kControlOrder = 2, kUnitOrder = 3, kDragOrder = 4;

  // Draws the object, and lets it take input, above the shade.
  void Lift(Object* object, int order = kControlOrder);
  static void Lower(Object& object);
  // Puts the hand on the control, and the advice above it.
  void PointAt(const Object& control, Vec2 offset = {});

  Handle<Object> guideHand, advice;

 private:
  Completion closed;
  std::vector<Handle<Object>> lifted;
};

}  // namespace tg
