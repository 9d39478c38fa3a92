/*
 * Maps each template to its pool and passes requests on to that pool. Spawning looks the pool up
 * by template, while handing back asks the copy itself which pool it is in use from. Pools enter
 * the map through Add, called as they are created, and the map holds only handles, so a pool that
 * has been destroyed counts as absent.
 */
#include "core/pools/pool_manager.h"

#include "engine/run/log.h"
#include "engine/run/run_local.h"

namespace tg {

PoolManager& PoolManager::Instance() {
  PoolManager* manager = RunLocal<Handle<PoolManager>>();
  // Adding the component runs OnCreate, which stores the new manager for the next call.
  return manager ? *manager : Object::Create("PoolManager").Add<PoolManager>();
}

void PoolManager::OnCreate() { RunLocal<Handle<PoolManager>>() = this; }

Object* PoolManager::Spawn(const TemplatePtr& source, Vec3 position, float rotation) {
  // The second lookup relies on CreatePool having registered the pool by the time it returns. A
  // pool made here starts empty and has no limit.
  if (!PoolOf(source)) CreatePool(source, 0, false, 0);
  return PoolOf(source)->Spawn(position, rotation);
}

Object& PoolManager::SpawnRow(const TemplatePtr& source, Object& parent) {
  // The result is dereferenced unchecked, so the template's pool must not be at a limit.
  Object& row = *Spawn(source);
  row.name = source->name;
  row.SetParent(&parent);
  // A reused row keeps the scale its last user left, so it is set again under the new parent.
  row.SetLocalScale(1);
  return row;
}

void PoolManager::Despawn(Object& instance, float time) {
  Pool* pool = GetPool(instance);
  if (!pool) return Log::Info("PoolManager couldn't find Pool for instance: {}", instance.name);
  // Zero and negative times both hand the copy back at once.
  time > 0 ? pool->Despawn(instance, time) : pool->Despawn(instance);
}

void PoolManager::DeactivatePool(const TemplatePtr& source) {
  // Each Despawn moves the front copy to the waiting list, so the loop below ends when none is in
  // use.
  Pool* pool = PoolOf(source);
  if (!pool) return Log::Warning("PoolManager couldn't find Pool for prefab to deactivate: {}", source->name);
  while (!pool->Active().empty()) pool->Despawn(*pool->Active().front());
}

void PoolManager::CreatePool(const TemplatePtr& source, int preLoad, bool limit, int maxCount) {
  if (PoolOf(source)) return Log::Error("Pool Manager already contains Pool for prefab: {}", source->name);
  auto pool = std::make_unique<Pool>();
  // The fields must be set before Attach, since the pool's OnCreate reads the template to register
  // itself and preLoad to fill up.
  pool->template_ = source;
  pool->preLoad = preLoad;
  pool->limit = limit;
  pool->maxCount = maxCount;
  Object::Create(source->name + "Pool", &Self()).Attach(std::move(pool));  // Its creation registers and fills it.
}

void PoolManager::Add(Pool& pool) {
  if (!pool.template_) {
    Log::Error("Prefab of pool: {} is empty! Can't add pool to Pools Dictionary.", pool.Self().name);
  } else if (PoolOf(pool.template_)) {
    Log::Error("Pool with prefab {} has already been added to Pools Dictionary.", pool.template_->name);
  } else {
    // This also replaces the empty handle that a destroyed pool leaves under the same template.
    Pools[pool.template_] = &pool;
  }
}

void PoolManager::DestroyAllInactive(bool limitToPreLoad) {
  for (const auto& [source, pool] : Pools) {
    if (pool) pool->DestroyUnused(limitToPreLoad);
  }
}

void PoolManager::DestroyPool(const TemplatePtr& source) {
  Pool* pool = PoolOf(source);
  if (!pool) return Log::Error("PoolManager couldn't find Pool for prefab to destroy: {}", source->name);
  pool->Self().Destroy();
  // Erased at once, so that a Spawn that follows makes a new pool and does not find the one being
  // destroyed.
  Pools.erase(source);
}

void PoolManager::DestroyAllPools() {
  for (const auto& [source, pool] : Pools) {
    if (pool) pool->Self().Destroy();
  }
  Pools.clear();
}

Pool* PoolManager::PoolOf(const TemplatePtr& source) const {
  if (!source) throw std::invalid_argument("PoolManager was given no template");
  const auto found = Pools.find(source);
  return found == Pools.end() ? nullptr : found->second.Get();
}

}  // namespace tg
