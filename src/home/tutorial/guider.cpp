/*
 * Raises controls above a guide's shade and keeps the hand and the advice on the target. Lift
 * records what it raises, so that Dismiss can lower it again, hide the guide and wake whoever
 * waits for it to close.
 */
#include "home/tutorial/guider.h"

#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"

namespace tg {

void Guider::Bind(Binder& bind) {
  bind.Field("guideHand", guideHand);
  bind.Field("advice", advice);
}

void Guider::Lift(Object* object, int order) {
  if (!object) return;
  Canvas* canvas = object->Get<Canvas>();
  if (!canvas) canvas = &object->Add<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = order;
  lifted.emplace_back(object);
}

void Guider::Lower(Object& object) { object.Require<Canvas>().overrideSorting = false; }

void Guider::PointAt(Object& control) {
  target = &control;
  guideHand->SetActive(true);
  advice->SetActive(true);
}

void Guider::Dismiss() {
  // The list is emptied as it is taken, so a second call cannot lower what another guide has
  // lifted since.
  for (Object* object : std::exchange(lifted, {})) {
    if (object) Lower(*object);
  }
  Self().SetActive(false);
  // Last, since whoever waits goes on inside this call, and may lift the same control again.
  closed.Complete();
}

void Guider::OnAnimate() {
  if (!target) return;
  guideHand->SetPosition(ScreenBounds(*target).Center());
  // Read back in local units, which are those of the offset and of the advice's height.
  const Vec2 centre(guideHand->LocalPosition());
  guideHand->SetLocalPosition(centre + handOffset);
  advice->SetLocalY(centre.y);
}

}  // namespace tg
