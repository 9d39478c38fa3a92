#pragma once

#include <cstdint>

#include "engine/scene/object.h"

namespace tg {

// The run's one scene. It owns every object, steps the components and destroys what was doomed.
class Scene {
 public:
  static Scene& Current();

  const std::vector<Object*>& Roots() const { return roots; }
  std::size_t ObjectCount() const { return objects.size(); }
  // Changes whenever an object is added, moved in the tree, switched or destroyed, or a component starts or stops
  // running: whoever keeps a list of such things rebuilds it only then.
  std::uint64_t Revision() const { return revision; }

  // Every T on an active object, in tree order.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (const Object* root : roots) {
      if (root->Active()) root->CollectInChildren(Search::Active, found);
    }
    return found;
  }

 private:
  friend class Component;
  friend class Object;
  friend class Run;

  void Enlist(Component& component);
  void RunFirstFrames();
  void RunStep(Component::Step step, void (Component::*hook)());
  void DestroyDoomed();
  void Retire(Object& object);
  void Release(Object& object);

  std::vector<std::unique_ptr<Object>> objects;
  std::vector<Object*> roots;
  std::vector<Handle<Object>> doomed;
  std::vector<Handle<Component>> unstarted;
  std::vector<Handle<Component>> stepping[Component::kStepCount];
  std::uint64_t revision = 0;
};

}  // namespace tg
