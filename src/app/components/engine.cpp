#include "app/components.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/view.h"
#include "engine/scene/registry.h"
#include "engine/skeletons/skeleton_animation.h"
#include "engine/text/text.h"
#include "engine/widgets/bars.h"
#include "engine/widgets/feedback_player.h"

namespace tg {

void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Add<SpriteRenderer>("SpriteRenderer");
  registry.Add<Text>("Text");
  registry.Add<View>("View");
  registry.Add<Animator>("Animator");
  registry.Add<SkeletonAnimation>("SkeletonAnimation");
  registry.Add<BoneFollower>("BoneFollower");
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<Trail>("Trail");
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<Body>("Body");
  registry.Add<PhysicsLayers>("PhysicsLayers");
  registry.Add<HealthBar>("HealthBar");
  registry.Add<EnergyBar>("EnergyBar");
  registry.Add<FeedbackPlayer>("FeedbackPlayer");
}

}  // namespace tg
