#pragma once

#include <memory>
#include <string>

namespace tg {

class BoxCollider;

// The run's Box2D world. The scene is the truth: before each step the bodies are put where their objects are, and
// after it only the objects with a Body take their body's place.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  void Add(BoxCollider& collider);
  void Remove(BoxCollider& collider);
  void Meet(const std::string& layer, const std::string& otherLayer);

 private:
  class State;
  std::unique_ptr<State> state;
};

}  // namespace tg
