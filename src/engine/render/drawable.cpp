/*
 * Loads the transform and look of one drawable into the painter's shared state just before its own
 * Draw runs, so no look set here lingers from the one before. Clip and alpha stay as the caller
 * left them.
 */
#include "engine/render/drawable.h"

#include "engine/render/painter.h"
#include "engine/scene/binder.h"

namespace tg {

void Drawable::Bind(Binder& bind) {
  bind.Field("color", color);
  bind.Field("_FillColor", fillColor);
  bind.Field("_FillPhase", fillPhase);
  bind.Field("grey", grey);
  bind.Field("additive", additive);
  bind.Field("takesInput", takesInput);
  bind.Field("order", order);
}

void Drawable::Paint(Painter& painter, const Affine& toScreen) const {
  Painter::State& state = painter.state;
  state.transform = toScreen * Self().World();
  // Draw works in canvas pixels, so in the world both axes shrink, while the origin is already on
  // the screen.
  if (!Self().InInterface()) {
    state.transform.x /= kPixelsPerUnit;
    state.transform.y /= kPixelsPerUnit;
  }
  state.grey = grey;
  state.additive = additive;
  state.fillColor = fillColor;
  state.fillPhase = fillPhase;
  Draw(painter);
}

}  // namespace tg
