/*
 * Each frame moves the progress on by a hundredth and blends the two neighbouring colours into the
 * drawable that was found at creation.
 */
#include "core/values/color_gradient.h"

#include <algorithm>

#include "engine/scene/binder.h"

namespace tg {

void ColorGradient::Bind(Binder& bind) { bind.Field("gradient", gradient); }

void ColorGradient::OnCreate() { sprite = &Self().Require<Drawable>(); }

void ColorGradient::OnFrame() {
  if (!sprite || gradient.empty()) return;
  progress += 0.01f;
  if (progress > 1) progress -= 1;
  const std::size_t last = gradient.size() - 1;
  // With three colours, progress 0.75 gives position 1.5, halfway from the second to the third. At
  // exactly 1, the min below keeps the index in range.
  const float position = progress * last;
  const auto from = static_cast<std::size_t>(position);
  sprite->color = Lerp(gradient[from], gradient[std::min(from + 1, last)], position - from).WithAlpha(sprite->Alpha());
}

}  // namespace tg
