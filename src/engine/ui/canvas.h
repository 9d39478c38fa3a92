#pragma once

#include "engine/scene/object.h"

namespace tg {

class Painter;

// Decides when its object and all below it are drawn and hit. The interface is drawn by sorting order, and within one
// order as the tree runs. Without the override an object has the order of what is above it; with it, it also escapes
// any clipping there. The order of an outermost canvas always counts.
class Canvas final : public Component {
 public:
  void Bind(Binder& bind) override;  // Giving `sortingOrder` switches the override on.

  bool overrideSorting = false;
  int sortingOrder = 0;
};

// Makes its object the root of an interface: it covers the screen, and is scaled so that the reference size fits.
class CanvasScaler final : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  void Bind(Binder& bind) override;
  // At 0 the canvas is as wide as the reference, at 1 as high.
  void SetMatch(float value);

 private:
  void OnCreate() override;

  float match = 0;
  bool fit = false;  // Picks the match at which all of the reference size is on the screen.
};

// Fades its object and all below it as one.
class CanvasGroup final : public Component {
 public:
  void Bind(Binder& bind) override;

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

  bool ignoresInput = false;  // The pointer passes through everything in the group.

 private:
  float alpha = 1;
};

// What is on and below its object is seen and hit only within the object's rectangle.
class ClipRect final : public Component {};

// The upright box around an interface object's rectangle.
inline Rect ScreenBounds(const Object& object) { return object.World().Box(object.Bounds()); }

void DrawCanvases(Painter& painter);

}  // namespace tg
