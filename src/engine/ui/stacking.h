#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace tg {

// An object of the interface, with what it inherits from the canvases, groups and clips above it.
struct StackedObject {
  Object* object = nullptr;
  int order = 0;
  float alpha = 1;
  bool ignoresInput = false;
  std::optional<Rect> clip;  // On the screen.
};

void AddInterfaceRoot(Object& root);

// Every active object of the interface that has a component, from back to front. Drawing and the hit test both go by
// this, so they cannot disagree. It is worked out on each call: a frame that does neither pays nothing.
std::vector<StackedObject> StackInterface();

}  // namespace tg
