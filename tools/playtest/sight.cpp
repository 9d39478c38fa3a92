/*
 * Resolves object paths in the current scene and decides what a player could press at this moment.
 * A path is matched name by name down the tree; reach is tested by taking an object's middle on
 * the screen and asking HitTest what lies there. FindReachable, ReachableControls and the control
 * lines of DescribeScreen all rest on ReachPoint. Nothing is cached, so an answer holds only until
 * the scene changes.
 */
#include "playtest/sight.h"

#include <algorithm>

#include "engine/physics/box_collider.h"
#include "engine/render/view.h"
#include "engine/run/run.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/stacking.h"

namespace tg {
namespace {

// An inactive or doomed object hides its whole subtree. The search goes on below a match, so the
// next level can overlap itself: for "A/B" with an A inside an A, the same B is met twice, and the
// count keeps it single.
void Collect(const std::vector<Object*>& objects, std::string_view name, std::vector<Object*>& found) {
  for (Object* object : objects) {
    if (!object->Active() || object->Doomed()) continue;
    if (object->name == name && std::ranges::count(found, object) == 0) found.push_back(object);
    Collect(object->Children(), name, found);
  }
}

bool OnScreen(Vec2 point) { return Rect{{}, ScreenSize()}.Contains(point); }

bool IsControl(const Object& object) {
  const auto* handler = object.Get<PointerHandler>();
  const auto* box = object.Get<BoxCollider>();
  return (handler && handler->Running()) || (box && box->Running() && box->tappable);
}

// A press on a control's label goes to the control, and one on a row's label to the row.
bool PressReaches(Vec2 point, const Object& target) {
  const Object* hit = HitTest(point);
  // For an object of the world, whatever HitTest returns lies over it.
  if (!target.InInterface()) return !hit;
  return hit && (hit->IsWithin(target) || (target.IsWithin(*hit) && IsControl(*hit)));
}

}  // namespace

std::vector<Object*> FindVisible(std::string_view path) {
  std::vector<Object*> level = Scene::Current().Roots(), found;
  while (!path.empty()) {
    const std::string_view part = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(part.size() + 1, path.size()));
    const std::size_t hash = part.find('#');
    found.clear();
    Collect(level, part.substr(0, hash), found);
    if (hash != part.npos) {
      // "#2" gives index 1. "#0" wraps round to a huge index and so matches nothing, and stoul
      // throws when no number follows the sign.
      const std::size_t index = std::stoul(std::string(part.substr(hash + 1))) - 1;
      found = index < found.size() ? std::vector{found[index]} : std::vector<Object*>();
    }
    level.clear();
    for (const Object* match : found) level.insert(level.end(), match->Children().begin(), match->Children().end());
  }
  return found;
}

Object* FindReachable(std::string_view path) {
  for (Object* object : FindVisible(path)) {
    if (ReachPoint(*object)) return object;
  }
  return nullptr;
}

Vec2 ScreenCenter(const Object& object) {
  // Without a main view there is nothing to project with, so the world position is returned as it
  // is.
  if (object.InInterface() || !View::Main()) return object.World().Point(object.Bounds().Center());
  const auto* box = object.Get<BoxCollider>();
  return View::Main()->WorldToScreen(box ? box->Center() : object.World().origin);
}

std::optional<Vec2> ReachPoint(const Object& object) {
  const Vec2 center = ScreenCenter(object);
  if (!object.Active() || object.World().Determinant() == 0) return std::nullopt;
  // Only the middle is tested: an object whose middle is covered is out of reach even if its edges
  // show.
  if (OnScreen(center) && PressReaches(center, object)) return center;
  return std::nullopt;
}

std::vector<Object*> ReachableControls() {
  std::vector<Object*> controls;
  for (const Component* component : Scene::Current().FindAll<Component>()) {
    Object& object = component->Self();
    // The search yields components, so an object with three comes up three times; only its first
    // component lets it in.
    if (component == object.Components().front().get() && IsControl(object) && ReachPoint(object)) {
      controls.push_back(&object);
    }
  }
  return controls;
}

std::optional<std::string> TextOf(const Object& object) {
  const auto* text = object.GetInChildren<Text>();
  return text ? std::optional(text->GetText()) : std::nullopt;
}

std::string DescribeScreen() {
  std::string lines;
  for (const Object* control : ReachableControls()) lines += "control " + control->Path() + "\n";
  for (const StackedObject& entry : StackInterface()) {
    const auto* text = entry.object->Get<Text>();
    if (!text || !text->Running() || text->GetText().empty() || entry.alpha <= 0) continue;
    const Vec2 center = ScreenCenter(*entry.object);
    // HitTest is not asked here, so a text that something else covers is still listed.
    if (!OnScreen(center) || (entry.clip && !entry.clip->Contains(center))) continue;
    lines += "text    " + entry.object->Path() + " \"" + text->GetText() + "\"\n";
  }
  return lines;
}

}  // namespace tg
