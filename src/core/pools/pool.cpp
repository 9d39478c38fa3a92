/*
 * Lends out copies of one template and takes them back by moving them between a list in use and a
 * list waiting. Each copy carries a Member that remembers its own list position, and spawning,
 * handing back and destruction change the lists through it. A new copy enters the waiting list
 * first, then moves over just as a reused one does.
 */
#include "core/pools/pool.h"

#include <algorithm>

#include "core/pools/pool_manager.h"
#include "engine/run/log.h"
#include "engine/run/time.h"
#include "engine/scene/binder.h"
#include "engine/tweens/tween.h"

namespace tg {

// Rides on every copy and knows its place in the pool's lists, so that handing back needs no search.
class Pool::Member final : public Component {
 public:
  Member(Pool& owner, Object& copy)
      : pool(&owner), list(&owner.inactive), place(owner.inactive.insert(owner.inactive.end(), &copy)) {}

  Pool* UsedFrom() const { return pool && list == &pool->active ? pool.Get() : nullptr; }
  // Splicing relinks the node without copying it, so `place` stays valid in the other list, where
  // the copy now stands last.
  void MoveTo(Copies& other) { other.splice(other.end(), *std::exchange(list, &other), place); }
  void Leave() {
    // The lists live inside the pool, so once the handle is empty `list` and `place` must not be
    // touched. Clearing the handle makes a second call do nothing.
    if (pool) list->erase(place);
    pool = nullptr;
  }

 private:
  void OnDestroy() override { Leave(); }

  Handle<Pool> pool;
  Copies* list;
  Copies::iterator place;
};

void Pool::Bind(Binder& bind) {
  bind.Field("template", template_);
  bind.Field("preLoad", preLoad);
  bind.Field("limit", limit);
  bind.Field("maxCount", maxCount);
}

void Pool::OnCreate() {
  if (!template_) return;
  PoolManager::Instance().Add(*this);
  PreLoad();
}

void Pool::OnDestroy() {
  for (Copies* copies : {&active, &inactive}) {
    // Runs over a duplicate of the list, because Leave erases from the original.
    for (const Handle<Object>& copy : Copies(*copies)) {
      if (copy) copy->Require<Member>().Leave();
    }
    copies->clear();
  }
}

Pool* Pool::Holding(const Object& instance) {
  const Member* member = instance.Get<Member>();
  return member ? member->UsedFrom() : nullptr;
}

void Pool::PreLoad() {
  if (!template_) return Log::Warning("Prefab in pool empty! No Preload happening. Please check references.");
  // MakeCopy enters the copy in the waiting list, which raises the count and ends the loop: with
  // preLoad 5 and 3 copies present, 2 are made.
  while (totalCount() < preLoad) {
    Object& copy = MakeCopy().Self();
    copy.SetPosition(Vec3());
    copy.SetRotation(0);
    Adopt(copy);
    copy.SetActive(false);
  }
}

Object* Pool::Spawn(Vec3 position, float rotation) {
  Member* member = nullptr;
  while (!member && !inactive.empty()) {
    if (!inactive.front()) {  // It was destroyed without ever having been switched on, so nothing told us.
      inactive.pop_front();
    } else if (member = &inactive.front()->Require<Member>(); member->Self().Doomed()) {
      // Leave takes the doomed copy off the front, and the null member sends the loop on to the
      // next one.
      std::exchange(member, nullptr)->Leave();
    }
  }
  if (!member) {
    if (limit && std::ssize(active) >= maxCount) return nullptr;
    member = &MakeCopy();
  }
  Object& copy = member->Self();
  Adopt(copy);
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  member->MoveTo(active);
  // Switched on last, so that whatever wakes on the copy finds it placed and already in use.
  copy.SetActive(true);
  return &copy;
}

void Pool::Despawn(Object& instance) {
  Member* member = instance.Get<Member>();
  if (!member || member->UsedFrom() != this) {
    return Log::Warning("Can't despawn - Instance not found: {} in Pool {}", instance.name, Self().name);
  }
  // Moved before anything else, so a second Despawn of the same copy stops at the check above.
  member->MoveTo(inactive);
  tween::KillAllUnder(instance);
  // Off first: a copy that leaves a hidden parent must not come to life on the way.
  instance.SetActive(false);
  Adopt(instance);
}

void Pool::Despawn(Object& instance, float time) {
  const PoolTimeObject request{&instance, time};
  Launch(*this, DespawnLater(request));
}

Routine Pool::DespawnLater(PoolTimeObject request) {
  // With a time of 2 asked for at 10, the copy goes back in the first frame at or past 12.
  const double deadline = Time::Now() + request.time;
  while (request.instance && request.instance->Active()) {
    if (Time::Now() >= deadline) co_return Despawn(*request.instance);
    co_await NextFrame();
  }
}

void Pool::DestroyUnused(bool limitToPreLoad) {
  const std::size_t keep = limitToPreLoad ? std::max(preLoad, 0) : 0;
  // Capping `keep` stops the unsigned subtraction from wrapping: with preLoad 5, 7 waiting copies
  // lose 2 and 3 lose none.
  DestroyLast(inactive.size() - std::min(keep, inactive.size()));
}

void Pool::DestroyCount(int count) {
  if (count <= std::ssize(inactive)) return DestroyLast(std::max(count, 0));
  Log::Warning(
      "Destroy Count value: {} is greater than inactive Count: {}. Destroying all available inactive objects of type: "
      "{}. Use DestroyUnused(false) instead to achieve the same.",
      count, inactive.size(), template_ ? template_->name : "");
  DestroyUnused(false);
}

// The count must not exceed the number waiting, as back() needs an entry. Either branch shortens
// the list by one, and Leave does so without waiting for the destruction to take effect.
void Pool::DestroyLast(std::size_t count) {
  for (; count > 0; --count) {
    if (Object* copy = inactive.back()) {
      copy->Require<Member>().Leave();
      copy->Destroy();
    } else {
      inactive.pop_back();
    }
  }
}

// Called before the copy is counted, so the first one gets 001. Numbers can recur once copies have
// left.
void Pool::Rename(Object& instance) const { instance.name += fmt::format("{:03}", totalCount() + 1); }

Pool::Member& Pool::MakeCopy() {
  Object& copy = template_->Instantiate();
  Rename(copy);
  return copy.Add<Member>(*this, copy);
}

// Only the position is carried over: a cell that comes back from a scaled canvas keeps its own scale.
void Pool::Adopt(Object& instance) {
  if (instance.Parent() == &Self()) return;
  const Vec3 position = instance.Position();
  instance.SetParent(&Self());
  instance.SetPosition(position);
}

}  // namespace tg
