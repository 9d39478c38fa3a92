/*
 * Takes a crate through flying in, bobbing, bursting and opening its panel. `sequence` holds the
 * tween of the current stage, and each stage puts its own in place of the last.
 */
#include "home/air_drops/air_drop.h"

#include "core/panels/ui_manager.h"
#include "core/pools/pool_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/skeletons/skeleton_animation.h"
#include "engine/tweens/tweens.h"
#include "home/air_drops/air_drop_panel.h"

namespace tg {

void AirDropBase::Bind(Binder& bind) { bind.Field("skeletonGraphic", skeletonGraphic); }

// Place the crate before calling this: its position becomes the landing point. Scale, tap flag and
// animation tracks are reset because a pooled crate may have been burst before.
void AirDropBase::Init() {
  isClicked = false;
  Self().SetLocalScale(1);
  originPos = Vec2(Self().LocalPosition());
  AudioManager::Play(AudioName::空投入场);
  Self().SetLocalPosition(originPos + Vec2(700, 400));
  sequence = tween::MoveTo(Self(), originPos, 1).With(Ease::Linear).Then([this] { Bob(); });
  skeletonGraphic->State().ClearTracks();
  skeletonGraphic->Play("idle", true);
}

void AirDropBase::Bob() {
  sequence = tween::MoveY(Self(), originPos.y + 100, 1).With(Ease::Linear).Loops(kForever, Loop::PingPong);
}

void AirDropBase::OnPointerClick(const PointerEvent& /*event*/) {
  isClicked = true;
  skeletonGraphic->Play("out", false);
  AudioManager::Play(AudioName::气球爆炸音效);
  AudioManager::Play(AudioName::美女尖叫);
  // Ends the endless bob, or a flight that would start one on landing.
  sequence.Kill();
  sequence = tween::Sequence(Self()).Wait(1).Then([this] { OpenPanel(); });
}

void AirDropBase::Recycle() {
  // Without this, a crate taken back within a second of its tap would still open its panel.
  sequence.Kill();
  PoolManager::Instance().Despawn(Self());
}

void BigAirDrop::OpenPanel() { UIManager::Instance().OpenPanel<BigAirDropPanel>(); }

void SmallAirDrop::OpenPanel() { UIManager::Instance().OpenPanel<SmallAirDropPanel>(); }

}  // namespace tg
