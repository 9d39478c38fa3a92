#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tg {

class Painter;

// A component that is seen. Under a canvas it is drawn in tree order. In the world it is drawn by `order`, then from
// far to near, and at kPixelsPerUnit, so that the same art and the same component serve in both places.
class Drawable : public Component {
 public:
  void Bind(Binder& bind) override;

  // Sets the painter's transform and look for this component, then has it draw. `toScreen` places the space that the
  // object's world position is in.
  void Paint(Painter& painter, const Affine& toScreen) const;

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  Color color;
  Color fillColor;      // "_FillColor"
  float fillPhase = 0;  // "_FillPhase"
  bool grey = false, additive = false;
  bool takesInput = false;  // In the interface: the pointer hits its object's rectangle.
  int order = 0;

 protected:
  // Draws in canvas pixels about the object's pivot.
  virtual void Draw(Painter& painter) const = 0;
};

}  // namespace tg
