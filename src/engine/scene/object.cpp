/*
 * Maintains the object tree: creation, deferred destruction, reparenting, lookup by path and the
 * spread of activity. The scene owns the objects, and the links between parents and children are
 * raw pointers. Objects without a parent are listed in the scene's roots, which Siblings hides
 * from its callers. Changes to the tree or to activity raise the scene's revision, and component
 * hooks run through Settle after the links and flags are in place.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"

namespace tg {
namespace {

// Splits "A/B/C" into "A" and "B/C".
std::pair<std::string_view, std::string_view> FirstName(std::string_view path) {
  const std::size_t slash = path.find('/');
  // "Icon" gives "Icon" and an empty rest, which the searches take as the end of the path.
  return {path.substr(0, slash), slash == path.npos ? std::string_view() : path.substr(slash + 1)};
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
  Scene& scene = Scene::Current();
  Object& object = *scene.objects.emplace_back(new Object);
  object.sceneIndex = scene.objects.size() - 1;
  object.name = std::move(name);
  object.parent = parent;
  // Set directly, since a new object has no components to tell.
  object.active = !parent || parent->active;
  object.Siblings().push_back(&object);
  ++scene.revision;
  return object;
}

void Object::Destroy() {
  // A second call is ignored, so an object is queued once. Those below it are not marked, but
  // Doomed finds out through their parents.
  if (doomed) return;
  doomed = true;
  Scene::Current().doomed.emplace_back(this);
}

void Object::SetActive(bool value) {
  activeSelf = value;
  UpdateActivity();
}

// The whole subtree learns the news before any hook runs, so that every hook sees a consistent tree.
void Object::UpdateActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->Settle();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
  // If this object's state stays the same, so does that of all below it. Switching on a child of
  // an inactive parent changes activeSelf alone.
  if (active == (activeSelf && (!parent || parent->active))) return;
  active = !active;
  ++Scene::Current().revision;
  for (const auto& component : components) affected.push_back(component.get());
  for (Object* child : children) child->SpreadActivity(affected);
}

std::vector<Object*>& Object::Siblings() const { return parent ? parent->children : Scene::Current().roots; }

void Object::SetParent(Object* newParent, Keep keep) {
  // Checked before anything changes, so a refused move leaves the tree as it was. It also refuses
  // the object itself as parent.
  if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself");
  // A copy, because World returns a reference into the cached placement, which is worked out anew
  // after the move.
  const Affine world = World();
  const Vec3 position = Position();
  const float worldRotation = Rotation();

  std::erase(Siblings(), this);
  parent = newParent;
  Siblings().push_back(this);
  ++Scene::Current().revision;
  MarkStale();

  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(worldRotation);
    const Vec2 stretch(Length(World().x), Length(World().y));
    // If the world scale was 2 and the new parent makes it 4, a local scale of 2 becomes 2 * (2 /
    // 4) = 1. A zero stretch cannot be divided by, so the local scale then stays.
    if (stretch.x > 0 && stretch.y > 0) SetLocalScale(scale * (Vec2(Length(world.x), Length(world.y)) / stretch));
  }
  UpdateActivity();
}

void Object::SetSiblingIndex(std::size_t index) {
  std::vector<Object*>& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts without this object: moving A to 1 in A, B, C gives B, A, C. Too large an
  // index is cut to the end, which is how MoveLast works with -1.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
  ++Scene::Current().revision;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Object* Object::Find(std::string_view path) const {
  const auto [first, rest] = FirstName(path);
  for (Object* child : children) {
    // The first child of that name decides, and a later namesake is not tried even if the rest of
    // the path is missing here.
    if (child->name == first) return rest.empty() ? child : child->Find(rest);
  }
  return nullptr;
}

Object& Object::Child(std::string_view path) const {
  Object* child = Find(path);
  if (!child) ThrowMissing(std::string(path).c_str());
  return *child;
}

Object* Object::FindBelow(std::string_view path) const {
  const auto [first, rest] = FirstName(path);
  std::vector<Object*> queue = children;
  // Breadth first, so nearer matches come first. The queue grows inside the loop, hence the index
  // instead of iterators. Unlike in Find, a candidate without the rest of the path does not end
  // the search.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Object* candidate = queue[i];
    if (candidate->name == first) {
      if (Object* found = rest.empty() ? candidate : candidate->FindBelow(rest)) return found;
    }
    queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
  }
  return nullptr;
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  // Must precede Settle, which reads self and may run OnCreate and OnEnable before Attach returns.
  attached.self = this;
  attached.Settle();
  return attached;
}

void Object::ThrowMissing(const char* what) const { throw std::logic_error(Path() + " has no " + what); }

}  // namespace tg
