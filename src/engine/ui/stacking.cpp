/*
 * Flattens the trees under the registered roots into one list for drawing and hit testing. Each
 * tree is walked depth first, a parent before its children, and the result is then sorted by
 * canvas order.
 */
#include "engine/ui/stacking.h"

#include <algorithm>

#include "engine/run/run_local.h"
#include "engine/ui/canvas.h"

namespace tg {
namespace {

struct InterfaceRoots {
  std::vector<Handle<Object>> objects;
};

// `entry` is passed by value, so what an object adds reaches its descendants but not its siblings.
// An inactive object hides its whole subtree.
void Stack(Object& object, StackedObject entry, bool isRoot, std::vector<StackedObject>& stack) {
  if (!object.Active()) return;
  entry.object = &object;
  bool clips = false;
  for (const auto& owned : object.Components()) {
    const Component& component = *owned;
    if (!component.Running()) continue;
    if (const auto* canvas = dynamic_cast<const Canvas*>(&component)) {
      if (!canvas->overrideSorting && !isRoot) continue;
      entry.order = canvas->sortingOrder;
      // A canvas with its own order also escapes the clips above it.
      entry.clip.reset();
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
      entry.alpha *= group->Alpha();
      entry.ignoresInput |= group->ignoresInput;
    } else if (dynamic_cast<const ClipRect*>(&component)) {
      clips = true;
    }
  }
  // Applied after the loop, so a ClipRect beside such a canvas holds whichever component comes
  // first.
  if (clips) entry.clip = entry.clip ? entry.clip->Intersection(ScreenBounds(object)) : ScreenBounds(object);
  if (!object.Components().empty()) stack.push_back(entry);
  for (Object* child : object.Children()) Stack(*child, entry, false, stack);
}

}  // namespace

void AddInterfaceRoot(Object& root) {
  auto& roots = RunLocal<InterfaceRoots>().objects;
  std::erase_if(roots, [](const Handle<Object>& other) { return !other; });
  roots.emplace_back(&root);
}

std::vector<StackedObject> StackInterface() {
  std::vector<StackedObject> stack;
  for (Object* root : RunLocal<InterfaceRoots>().objects) {
    if (root) Stack(*root, {}, true, stack);
  }
  // Must be stable: objects of equal order keep their tree order.
  std::ranges::stable_sort(stack, {}, &StackedObject::order);
  return stack;
}

}  // namespace tg
