#pragma once

#include <unordered_map>

#include "core/pools/pool.h"

namespace tg {

// Lends out copies of templates, so that nothing is built or destroyed during play. It keeps one Pool per template,
// made at the first Spawn. Misuse is logged and ignored.
//
//   Object& bullet = *PoolManager::Instance().Spawn(bulletTemplate, muzzle);
//   PoolManager::Instance().Despawn(bullet);
class PoolManager final : public Component {
 public:
  // The one created last. A scene that has none is given one.
  static PoolManager& Instance();

  // A copy, switched on, at that world position and rotation in degrees. Null only from a pool that has a limit; a
  // null template throws.
  Object* Spawn(const TemplatePtr& source, Vec3 position = {}, float rotation = 0);
  // The same for a row of a list: the parent's last child, at its own size and named like the template.
  Object& SpawnRow(const TemplatePtr& source, Object& parent);
  // Hands a copy back, at once or after that many seconds of game time.
  void Despawn(Object& instance, float time = 0);
  // Hands back all copies of the template, in the order they were spawned.
  void DeactivatePool(const TemplatePtr& source);

  void CreatePool(const TemplatePtr& source, int preLoad, bool limit, int maxCount);
  Pool* GetPool(const Object& instance) const { return Pool::Holding(instance); }
  void Add(Pool& pool);
  void DestroyAllInactive(bool limitToPreLoad);
  void DestroyPool(const TemplatePtr& source);
  void DestroyAllPools();

 private:
  void OnCreate() override;
  void OnDestroy() override { Pools.clear(); }
  Pool* PoolOf(const TemplatePtr& source) const;

  std::unordered_map<TemplatePtr, Handle<Pool>> Pools;
};

}  // namespace tg
