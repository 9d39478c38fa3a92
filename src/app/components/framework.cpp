#include "app/components.h"
#include "core/pools/pool.h"
#include "core/pools/pool_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/scene/registry.h"

namespace tg {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
  registry.Add<AudioManager>("AudioManager");
  registry.Add<Pool>("Pool");
  registry.Add<PoolManager>("PoolManager");
}

}  // namespace tg
