/*
 * Ties the scene's boxes and layer pairs to the run's PhysicsWorld. A BoxCollider is known there
 * only while it is enabled; PhysicsLayers passes on its pairs when it is created.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/run/run_local.h"
#include "engine/scene/binder.h"

namespace tg {

void BoxCollider::Bind(Binder& bind) {
  bind.Field("offset", offset);
  bind.Field("box", size);
  bind.Field("isTrigger", isTrigger);
  bind.Field("tappable", tappable);
}

Vec2 BoxCollider::Center() const { return Self().World().Point(offset); }

Vec2 BoxCollider::ClosestPoint(Vec2 point) const {
  const Vec2 local = Self().World().Inverse().Point(point), min = offset - size / 2.0f, max = offset + size / 2.0f;
  const Vec2 closest(std::clamp(local.x, min.x, max.x), std::clamp(local.y, min.y, max.y));
  // A point inside is returned untouched, as the way there and back could round it, and
  // PhysicsWorld tests for inside by equality. A box squashed to no area has no inverse to judge
  // by.
  return closest == local && Self().World().Determinant() != 0 ? point : Self().World().Point(closest);
}

void BoxCollider::OnEnable() { RunLocal<PhysicsWorld>().Add(*this); }

void BoxCollider::OnDisable() { RunLocal<PhysicsWorld>().Remove(*this); }

void PhysicsLayers::Bind(Binder& bind) {
  const Value* list = bind.Data("pairs");
  if (!list) return;
  for (const Value& pair : list->items) pairs.emplace_back(pair[0].AsText(), pair[1].AsText());
}

void PhysicsLayers::Meet(const std::string& layer, const std::string& otherLayer) {
  RunLocal<PhysicsWorld>().Meet(layer, otherLayer);
}

void PhysicsLayers::OnCreate() {
  // Fixtures copy their layer's filter when they are made, so pairs must be known before that.
  for (const auto& [layer, otherLayer] : pairs) Meet(layer, otherLayer);
}

}  // namespace tg
