/*
 * Keeps the lists of components that wait for a hook, runs those hooks, and takes doomed objects
 * apart. Enlist fills one list for first frames and one for each step; RunFirstFrames and RunStep
 * walk them by index, which stays valid if a hook makes a list grow. Destruction has two phases:
 * Retire tells the components, then Release frees the objects.
 */
#include "engine/scene/scene.h"

#include <utility>

#include "engine/run/log.h"
#include "engine/run/run_local.h"

namespace tg {

Scene& Scene::Current() { return RunLocal<Scene>(); }

void Scene::Enlist(Component& component) {
  if (!component.started) unstarted.emplace_back(&component);
  for (int step = 0; step < Component::kStepCount; ++step) {
    if (!component.wanted[step] || component.listed[step]) continue;
    component.listed[step] = true;
    stepping[step].emplace_back(&component);
  }
}

void Scene::RunFirstFrames() {
  for (std::size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i];
    // A component enlisted twice before its first frame has two entries; `started`, set before the
    // hook, stops the second.
    if (!component || !component->running || component->started) continue;
    component->started = true;
    Guarded([component] { component->OnFirstFrame(); });
  }
  unstarted.clear();
}

void Scene::RunStep(Component::Step step, void (Component::*hook)()) {
  std::vector<Handle<Component>>& list = stepping[step];
  // The count is taken up front, so a component enlisted by a hook waits for the next run of this
  // step.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    if (!component || !component->running) continue;
    if (component->started || step != Component::kFrame) Guarded([&] { (component->*hook)(); });
  }
  std::erase_if(list, [step](Component* component) {
    // Clearing `listed` on removal lets Enlist add the component again later.
    if (component) component->listed[step] = component->running && component->wanted[step];
    return !component || !component->listed[step];
  });
}

// Everything is told before anything is freed, so a last hook can still reach whatever goes in the same frame.
void Scene::DestroyDoomed() {
  // A last hook may wake, or move something into, a part of the tree that has been told already.
  for (std::uint64_t before = -1; std::exchange(before, revision) != revision;) {
    for (std::size_t i = 0; i < doomed.size(); ++i) Retire(*doomed[i]);
  }
  for (Object* object : doomed) {
    if (!object) continue;
    std::erase(object->Siblings(), object);
    Release(*object);
    ++revision;
  }
  doomed.clear();
}

void Scene::Retire(Object& object) {
  for (std::size_t i = 0; i < object.components.size(); ++i) {
    Component& component = *object.components[i];
    if (component.retired || !component.created) continue;
    component.retired = true;
    component.SetEnabled(false);
    Guarded([&] { component.OnDestroy(); });
  }
  // Walks a copy, as hooks may change the children; one that has moved elsewhere is skipped.
  for (Object* child : std::vector(object.children)) {
    if (child->parent == &object) Retire(*child);
  }
}

void Scene::Release(Object& object) {
  for (Object* child : object.children) Release(*child);
  const std::size_t index = object.sceneIndex;
  // Swap and pop: the last object takes over the freed index, so `sceneIndex` stays right without
  // shifting the rest.
  objects.back()->sceneIndex = index;
  std::swap(objects[index], objects.back());
  objects.pop_back();
}

}  // namespace tg
