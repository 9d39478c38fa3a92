#include "app/components.h"
#include "engine/scene/registry.h"

namespace tg {

void RegisterBattleComponents(ComponentRegistry& registry) { static_cast<void>(registry); }

}  // namespace tg
