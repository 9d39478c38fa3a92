#pragma once

#include <string>

#include "engine/routines/completion.h"
#include "engine/scene/component.h"

namespace tg {

class SpriteRenderer;

// The ground, and the sky that tall screens show above it. The hero never leaves its spot: when it walks, these scroll.
class MapView final : public Component {
 public:
  void Bind(Binder& bind) override;

  void Load(const std::string& mapName);
  // Scrolls by the width of the view in the time of a walk.
  Completion Scroll();
  // Stops a scroll where it is, which ends the wait for it.
  void Halt();

 private:
  Handle<SpriteRenderer> ground, sky;
  Completion playerMoveTask;
};

}  // namespace tg
