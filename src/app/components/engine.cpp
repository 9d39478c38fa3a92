/*
 * Registers the engine's own building blocks, from animation and physics to the user interface,
 * under the names that templates use for them. The groups follow the folders under engine, from
 * animation to widgets. A new engine component needs its header above and a line in its folder's
 * group.
 */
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
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_relay.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/widgets/bars.h"
#include "engine/widgets/feedback_player.h"

namespace tg {

void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Add<Animator>("Animator");

  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<Trail>("Trail");

  // Body and PhysicsLayers are registered beside BoxCollider though no include is named after
  // them; look for all three in the physics group.
  registry.Add<Body>("Body");
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<PhysicsLayers>("PhysicsLayers");

  registry.Add<SpriteRenderer>("SpriteRenderer");
  registry.Add<View>("View");

  registry.Add<BoneFollower>("BoneFollower");
  registry.Add<SkeletonAnimation>("SkeletonAnimation");

  registry.Add<Text>("Text");

  // Layouts, clipping and scaling are components of their own here. A template combines them by
  // naming several, so each needs a line even when one header declares more than one.
  registry.Add<Button>("Button");
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<CanvasScaler>("CanvasScaler");
  registry.Add<ClipRect>("ClipRect");
  registry.Add<ColumnLayout>("ColumnLayout");
  registry.Add<GridLayout>("GridLayout");
  registry.Add<IgnoreLayout>("IgnoreLayout");
  registry.Add<Image>("Image");
  registry.Add<InputField>("InputField");
  registry.Add<PointerRelay>("PointerRelay");
  registry.Add<RowLayout>("RowLayout");
  registry.Add<ScrollView>("ScrollView");
  registry.Add<Toggle>("Toggle");

  // The two bars share the header bars.h, which is why neither has an include of its own.
  registry.Add<EnergyBar>("EnergyBar");
  registry.Add<FeedbackPlayer>("FeedbackPlayer");
  registry.Add<HealthBar>("HealthBar");
}

}  // namespace tg
