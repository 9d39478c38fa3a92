/*
 * Builds the shared popup motions as tweens on the object passed in. Each motion first kills the
 * tweens already on that object, so a repeated call starts over instead of competing with the last
 * one.
 */
#include "core/panels/pop_in.h"

#include "engine/tweens/tweens.h"

namespace tg {
namespace {

Tween Opening(Object& body, Vec2 startScale, float delay) {
  tween::KillAll(body);
  body.SetLocalScale(startScale);
  return tween::Sequence(body).OnRealTime().Wait(delay);
}

}  // namespace

void PopIn(Object& body, float grow, float delay) {
  Opening(body, {0, 0}, delay)
      .Append(tween::ScaleTo(body, 1.1f, grow))
      .Append(tween::ScaleTo(body, 1, 0.15f).With(Ease::OutBack));
}

void Unfold(Object& body, Unfolding style) {
  const bool quick = style == Unfolding::Quick;
  // Times are in sixtieths of a second: with its wait, the calm opening takes 8 + 7 + 4 + 3 + 1 =
  // 23, the quick one 18.
  const auto height = [&](float to, float sixtieths) { return tween::ScaleTo(body, Vec2(1, to), sixtieths / 60); };
  Opening(body, {1, 0}, (quick ? 5 : 8) / 60.0f)
      .Append(quick ? height(1.2f, 5) : height(1.15f, 7))
      .Append(height(1, 4).With(Ease::InQuad))
      .Append(quick ? height(0.93f, 2) : height(0.94f, 3))
      .Append(height(1, quick ? 2 : 1).With(Ease::InQuad));
}

Tween TurnLight(Object& light) {
  tween::KillAll(light);
  // From zero, each full turn ends where the next begins, so the loop shows no jump.
  light.SetLocalRotation(0);
  return tween::RotateTo(light, -360, 20).With(Ease::Linear).Loops(kForever);
}

void Punch(Object& icon) {
  tween::KillAll(icon);
  tween::Sequence(icon).Append(tween::ScaleTo(icon, 1.2f, 0.1f)).Append(tween::ScaleTo(icon, 1, 0.1f));
}

}  // namespace tg
