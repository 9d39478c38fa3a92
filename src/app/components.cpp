/*
 * Fills the current run's registry by handing it to six functions in turn; being run-local, it
 * needs filling for each new App.
 */
#include "app/components.h"

#include "engine/run/run_local.h"
#include "engine/scene/registry.h"

namespace tg {

void RegisterComponents() {
  auto& registry = RunLocal<ComponentRegistry>();
  RegisterEngineComponents(registry);
  RegisterFrameworkComponents(registry);
  RegisterBattleComponents(registry);
  RegisterUnitComponents(registry);
  RegisterHomeComponents(registry);
  RegisterProgressionComponents(registry);
}

}  // namespace tg
