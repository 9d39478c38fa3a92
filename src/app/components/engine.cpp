#include "app/components.h"
#include "engine/scene/registry.h"

namespace tg {

void RegisterEngineComponents(ComponentRegistry& registry) { static_cast<void>(registry); }

}  // namespace tg
