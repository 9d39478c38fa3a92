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
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasScaler>("CanvasScaler");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<ClipRect>("ClipRect");
  registry.Add<Image>("Image");
  registry.Add<RowLayout>("RowLayout");
  registry.Add<ColumnLayout>("ColumnLayout");
  registry.Add<GridLayout>("GridLayout");
  registry.Add<IgnoreLayout>("IgnoreLayout");
  registry.Add<PointerRelay>("PointerRelay");
  registry.Add<Button>("Button");
  registry.Add<Toggle>("Toggle");
  registry.Add<InputField>("InputField");
  registry.Add<ScrollView>("ScrollView");
}

}  // namespace tg
