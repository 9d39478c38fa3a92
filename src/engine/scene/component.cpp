/*
 * Settle compares what a component should be with what it is, and runs just the hooks that close
 * the gap.
 */
#include "engine/scene/component.h"

#include "engine/run/log.h"
#include "engine/scene/scene.h"

namespace tg {

void Component::SetEnabled(bool value) {
  enabled = value;
  if (self) Settle();
}

void Component::Settle() {
  if (self->Active() && !created) {
    created = true;
    Guarded([this] { OnCreate(); });
  }
  // Evaluated after OnCreate, so a component that disables itself there gets no OnEnable.
  if (running == (enabled && !retired && self->Active())) return;
  running = !running;
  Scene& scene = Scene::Current();
  ++scene.revision;
  if (running) scene.Enlist(*this);
  Guarded([this] { running ? OnEnable() : OnDisable(); });
}

}  // namespace tg
