#pragma once

#include "engine/scene/object.h"

namespace tg {

// Returns an effect to its pool when the particles on its object have died. Until then it can follow another object
// without being its child, so that it survives that object's return to a pool.
class ParticleAutoRecycle final : public Component {
 public:
  // Follows the target's first child and turns with it, or, if there is none, only the target's place.
  void SetPosTarget(Object& target);
  // Stays just in front of the target.
  void SetZTarget(Object& target) { zTarget = &target; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  Handle<Object> posTarget, zTarget;
  bool _needFollowRotation = false, _isRecycled = false;
};

}  // namespace tg
