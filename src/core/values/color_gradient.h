#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace tg {

// Runs the picture on its object through a cycle of colours every 100 frames, and leaves its alpha alone.
//   ColorGradient: {gradient: ["#ff0000", "#0000ff", "#ff0000"]}
class ColorGradient final : public Component {
 public:
  void Bind(Binder& bind) override;

  std::vector<Color> gradient;  // Evenly spaced over the cycle.

 private:
  void OnCreate() override;
  void OnFrame() override;

  Handle<Drawable> sprite;
  float progress = 0;
};

}  // namespace tg
