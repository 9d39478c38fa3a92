/*
 * Maps screen places to the world through the main view, or to the canvas through its scaler. Both
 * handles are kept in RunLocal and looked up again whenever they are found empty.
 */
#include "core/values/position_convert.h"

#include "core/panels/ui_manager.h"
#include "engine/render/view.h"
#include "engine/ui/canvas.h"

namespace tg {
namespace {

struct LookedUp {
  Handle<View> view;
  Handle<CanvasScaler> canvas;
};

}  // namespace

Vec2 PositionConvert::ConvertUITo2D(Vec3 position) {
  Handle<View>& view = RunLocal<LookedUp>().view;
  if (!view) view = View::Main();
  return view->ScreenToWorld(position);
}

Vec2 PositionConvert::ConvertUIToScreenPos(Vec3 position) {
  Handle<CanvasScaler>& canvas = RunLocal<LookedUp>().canvas;
  if (!canvas) canvas = UIManager::Instance().Self().GetInParents<CanvasScaler>();
  // The inverse gives a point in the canvas's own space, and subtracting the lower bounds moves
  // zero to its corner.
  return canvas->Self().World().Inverse().Point(position) - canvas->Self().Bounds().min;
}

}  // namespace tg
