#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/run/signal.h"
#include "engine/scene/component.h"

namespace tg {

// A box that reports when it begins to touch another whose layer meets its own (see PhysicsLayers). It follows its
// object's place, turn and scale. Contacts are delivered after the physics step, so a listener may switch off or hand
// back either side; a box that is switched on while it overlaps another reports that too.
class BoxCollider final : public Component {
 public:
  void Bind(Binder& bind) override;

  Vec2 Center() const;                  // In the world.
  Vec2 ClosestPoint(Vec2 point) const;  // The point itself when it is inside.

  Vec2 offset, size{1, 1};  // In the object's own units.
  bool isTrigger = false;   // A trigger only reports; two solid boxes also keep each other out.

  Signal<BoxCollider&> triggered;  // At least one of the two is a trigger.
  Signal<BoxCollider&> collided;   // Both are solid.
  Signal<> tapped;  // By the pointer, beside the interface; only the nearest box with `tappable` hears it.
  bool tappable = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Lets physics move the object of a BoxCollider: by this velocity, and out of solid boxes. Without it the box is a
// wall.
// Two triggers that both have one never meet.
class Body final : public Component {
 public:
  Vec2 velocity;  // World units a second.
};

// Says which layers meet: `pairs: [[HeroBullet, Monster], ...]`. No others do.
class PhysicsLayers final : public Component {
 public:
  void Bind(Binder& bind) override;
  static void Meet(const std::string& layer, const std::string& otherLayer);

 private:
  void OnCreate() override;

  std::vector<std::pair<std::string, std::string>> pairs;
};

}  // namespace tg
