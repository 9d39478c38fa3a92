#pragma once

#include <list>

#include "engine/routines/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace tg {

// A request to hand a copy back later.
struct PoolTimeObject {
  Handle<Object> instance;
  float time = 0;
};

// The copies of one template, each either in use or waiting, switched off, under this object. The one that has waited
// longest is reused first, and nothing is reset: it is as its last user left it, except that its tweens have ended.
// A copy that is destroyed, alone or with a parent, leaves the pool.
class Pool final : public Component {
 public:
  using Copies = std::list<Handle<Object>>;

  void Bind(Binder& bind) override;

  // The pool that holds the copy as in use, or null.
  static Pool* Holding(const Object& instance);

  void PreLoad();
  // Null when the limit is reached.
  Object* Spawn(Vec3 position = {}, float rotation = 0);
  void Despawn(Object& instance);
  // After that many seconds of game time, unless it is switched off before.
  void Despawn(Object& instance, float time);
  void DestroyUnused(bool limitToPreLoad);
  void DestroyCount(int count);
  void Rename(Object& instance) const;

  const Copies& Active() const { return active; }
  const Copies& Inactive() const { return inactive; }
  int totalCount() const { return static_cast<int>(active.size() + inactive.size()); }

  TemplatePtr template_;
  int preLoad = 0;
  bool limit = false;
  int maxCount = 0;  // Of copies in use, when `limit` is set.

 private:
  class Member;

  void OnCreate() override;
  void OnDestroy() override;
  Member& MakeCopy();
  void Adopt(Object& instance);
  void DestroyLast(std::size_t count);
  Routine DespawnLater(PoolTimeObject request);

  Copies active, inactive;
};

}  // namespace tg
