/*
 * Returns a particle object to its pool when its system stops, and until then can keep it at the
 * place or depth of a target.
 */
#include "battle/effects/particle_auto_recycle.h"

#include <utility>

#include "core/pools/pool_manager.h"
#include "engine/particles/particle_system.h"

namespace tg {

void ParticleAutoRecycle::OnCreate() {
  ParticleSystem& particles = Self().Require<ParticleSystem>();
  // A looping system would not stop by itself.
  particles.loop = false;
  particles.stopped.Connect(*this, [this] {
    // A second stop before the next OnEnable does nothing.
    if (!std::exchange(_isRecycled, true)) PoolManager::Instance().Despawn(Self());
  });
}

void ParticleAutoRecycle::OnEnable() {
  _isRecycled = false;
  posTarget = zTarget = nullptr;
}

void ParticleAutoRecycle::SetPosTarget(Object& target) {
  // A target with children is followed through its first child, turning with it.
  _needFollowRotation = !target.Children().empty();
  posTarget = _needFollowRotation ? target.Children().front() : &target;
}

void ParticleAutoRecycle::OnFrame() {
  if (posTarget) {
    Self().SetPosition(Vec3(Vec2(posTarget->Position()), Self().Position().z - 0.0001f));
    if (_needFollowRotation) Self().SetRotation(posTarget->Rotation());
  }
  // Comes last, so its z wins over the one set above.
  if (zTarget) Self().SetPosition(Vec3(Vec2(Self().Position()), zTarget->Position().z - 0.01f));
}

}  // namespace tg
