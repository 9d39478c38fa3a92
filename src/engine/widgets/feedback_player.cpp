#include "engine/widgets/feedback_player.h"

#include "engine/render/view.h"
#include "engine/run/random.h"
#include "engine/run/run_local.h"
#include "engine/scene/binder.h"
#include "engine/tweens/tweens.h"

namespace tg {
namespace {

// The view has one shake at a time, so that a shot's nudge does not cut a bomb's quake short.
struct ViewShake {
  Tween tween;
  float strength = 0;
};

}  // namespace

void FeedbackPlayer::Bind(Binder& bind) {
  bind.Field("shake", shake);
  bind.Field("seconds", seconds);
  bind.Field("flashAlpha", flashAlpha);
  bind.Optional("flash", flash);
}

void FeedbackPlayer::Play() {
  if (shake > 0) Shake();
  if (flash) Flash();
}

void FeedbackPlayer::Shake() const {
  ViewShake& running = RunLocal<ViewShake>();
  View* view = View::Main();
  if (!view || (running.tween.Active() && running.strength > shake)) return;
  running.tween.Kill();
  running.strength = shake;
  const auto jolt = [view, &running](float strength) {
    running.strength = strength;
    view->shakeOffset = Rotated({strength, 0}, CosmeticRandom().Range(0, 360));
  };
  // On real time, or a pause would leave the view trembling for as long as it lasts.
  running.tween = tween::Value(*view, shake, 0, seconds, jolt).OnRealTime();
}

// The drawable is switched off between flashes: a clear picture over the whole screen still costs its pixels.
void FeedbackPlayer::Flash() const {
  Drawable* target = flash;
  tween::KillAll(*target);
  target->SetEnabled(true);
  target->SetAlpha(flashAlpha);
  tween::FadeTo(*target, 0, seconds).OnRealTime().Then([target] { target->SetEnabled(false); });
}

}  // namespace tg
