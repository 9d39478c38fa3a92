#include <algorithm>

#include "engine/render/drawable.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/stacking.h"

namespace tg {
namespace {

bool TakesInput(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    const auto* drawable = dynamic_cast<const Drawable*>(component.get());
    return drawable ? drawable->takesInput && drawable->Running()
                    : dynamic_cast<const PointerHandler*>(component.get()) != nullptr;
  });
}

bool Covers(const StackedObject& entry, Vec2 point) {
  if (entry.clip && !entry.clip->Contains(point)) return false;
  const Affine& world = entry.object->World();
  return world.Determinant() != 0 && entry.object->Bounds().Contains(world.Inverse().Point(point));
}

}  // namespace

Object* HitTest(Vec2 screenPoint) {
  const std::vector<StackedObject> stack = StackInterface();
  // Doomed objects are passed over, or a second tap in the same frame could claim from a panel that has closed.
  const auto hit = std::find_if(stack.rbegin(), stack.rend(), [&](const StackedObject& entry) {
    return !entry.ignoresInput && Covers(entry, screenPoint) && TakesInput(*entry.object) && !entry.object->Doomed();
  });
  return hit == stack.rend() ? nullptr : hit->object;
}

}  // namespace tg
