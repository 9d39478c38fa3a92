#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tg {

// What stays the same when an object changes its parent.
enum class Keep { Local, World };
// Whether a search looks at objects that are switched off.
enum class Search { Active, All };

// A node of the scene: a name, a placement, components and children. The scene owns it; keep a Handle to it.
//
// Every object has a rectangle, which is empty unless it is given a size. It hangs from its anchors, which are shares
// of the parent's rectangle, and turns and scales about its pivot. Under a canvas, lengths are canvas pixels and a
// world position is a position on the screen, counted from the bottom left corner. Elsewhere they are world units.
// A greater z is farther away.
class Object final : public Lifetime {
 public:
  static Object& Create(std::string name, Object* parent = nullptr);
  // The object and all below it go at the end of the frame.
  void Destroy();
  bool Doomed() const { return doomed || (parent && parent->Doomed()); }

  std::string name, tag, layer;

  bool ActiveSelf() const { return activeSelf; }
  bool Active() const { return active; }  // It and all its parents are switched on.
  void SetActive(bool value);

  // The tree.
  Object* Parent() const { return parent; }
  const std::vector<Object*>& Children() const { return children; }  // Copy it if the loop moves children.
  void SetParent(Object* newParent, Keep keep = Keep::Local);        // It becomes the last child.
  void SetSiblingIndex(std::size_t index);
  void MoveLast() { SetSiblingIndex(-1); }
  bool IsWithin(const Object& ancestor) const;     // It is that object, or below it.
  Object* Find(std::string_view path) const;       // "Bg/Icon": a child, then its child. Null when missing.
  Object& Child(std::string_view path) const;      // The same, but throws when missing.
  Object* FindBelow(std::string_view path) const;  // Each name anywhere below the one before; the nearest wins.
  std::string Path() const;

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  template <class T>
  T* Get() const;
  template <class T>
  T& Require() const;  // Throws when missing.
  template <class T>
  T* GetInParents() const;  // This object included, as in the two below.
  template <class T>
  T* GetInChildren(Search search = Search::Active) const;
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::Active) const;

  // Placement in the parent. Setting a Vec2 keeps z.
  Vec3 LocalPosition() const { return Vec3(AnchorPoint() + anchoredPosition, depth); }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, depth)); }
  void SetLocalX(float x) { SetLocalPosition(Vec2(x, LocalPosition().y)); }
  void SetLocalY(float y) { SetLocalPosition(Vec2(LocalPosition().x, y)); }
  void SetLocalZ(float z) { Change(depth, z); }
  float LocalRotation() const { return rotation; }  // Degrees, counter-clockwise.
  void SetLocalRotation(float degrees) { Change(rotation, degrees); }
  Vec2 LocalScale() const { return scale; }
  void SetLocalScale(Vec2 value) { Change(scale, value); }
  void SetLocalScale(float value) { SetLocalScale(Vec2(value)); }

  // Placement in the world.
  const Affine& World() const { return Placed().world; }
  Vec3 Position() const { return Vec3(World().origin, Placed().depth); }
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position);
  float Rotation() const { return rotation + (parent ? parent->Rotation() : 0); }
  void SetRotation(float degrees) { SetLocalRotation(degrees - (parent ? parent->Rotation() : 0)); }

  // The rectangle. Its size is the span between the anchors plus the extra size.
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value) { Change(pivot, value); }
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vec2 value) { Change(anchoredPosition, value); }
  Vec2 ExtraSize() const { return extraSize; }
  void SetExtraSize(Vec2 value) { Change(extraSize, value); }
  Vec2 Size() const { return Placed().size; }
  void SetSize(Vec2 size) { SetExtraSize(size - AnchorSpan()); }
  Rect Bounds() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }  // In its own space.
  // Where the bottom left corner is from the bottom left anchor. Setting it moves that corner alone.
  Vec2 OffsetMin() const { return anchoredPosition - extraSize * pivot; }
  void SetOffsetMin(Vec2 value);

  // Whether it is on or below the root of a canvas, which marks itself.
  bool InInterface() const { return Placed().inInterface; }
  void MarkInterfaceRoot() { Change(interfaceRoot, true); }

 private:
  friend class Scene;

  // What follows from the placement of the object and of its parents, worked out when first asked for.
  struct Placement {
    Affine world;
    Vec2 size;
    float depth = 0;
    bool inInterface = false;
  };

  Object() = default;
  const Placement& Placed() const {
    if (stale) Place();
    return placement;
  }
  void Place() const;
  void MarkStale();
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkStale();
  }
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  std::vector<Object*>& Siblings() const;
  void UpdateActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  template <class T>
  void CollectInChildren(Search search, std::vector<T*>& found) const;
  [[noreturn]] void ThrowMissing(const char* what) const;

  Object* parent = nullptr;
  std::vector<Object*> children;
  std::vector<std::unique_ptr<Component>> components;
  std::size_t sceneIndex = 0;
  bool activeSelf = true, active = true, doomed = false, interfaceRoot = false;

  Vec2 anchoredPosition, extraSize, scale{1, 1};
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  float depth = 0, rotation = 0;
  mutable bool stale = true;
  mutable Placement placement;
};

template <class T>
T* Object::Get() const {
  for (const auto& component : components) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T& Object::Require() const {
  T* match = Get<T>();
  if (!match) ThrowMissing(typeid(T).name());
  return *match;
}

template <class T>
T* Object::GetInParents() const {
  T* match = Get<T>();
  return match || !parent ? match : parent->GetInParents<T>();
}

template <class T>
T* Object::GetInChildren(Search search) const {
  if (T* match = Get<T>()) return match;
  for (const Object* child : children) {
    if (search == Search::Active && !child->activeSelf) continue;
    if (T* match = child->GetInChildren<T>(search)) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(Search search) const {
  std::vector<T*> found;
  CollectInChildren(search, found);
  return found;
}

template <class T>
void Object::CollectInChildren(Search search, std::vector<T*>& found) const {
  for (const auto& component : components) {
    if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  for (const Object* child : children) {
    if (search == Search::All || child->activeSelf) child->CollectInChildren(search, found);
  }
}

}  // namespace tg
