/*
 * Publishes the screen's fit to the shared constants and the View, and runs a pan that callers can
 * wait for.
 */
#include "battle/stage/virtual_lensor.h"

#include "battle/stage/screen_fit.h"
#include "data/game_constant.h"
#include "engine/render/view.h"
#include "engine/run/log.h"
#include "engine/run/run.h"
#include "engine/tweens/tweens.h"
#include "services/native/device_utils.h"

namespace tg {

void VirtualLensor::FitScreen() {
  const ScreenFit fit = ScreenFit::For(ScreenSize(), DeviceUtils::GetIsTablet());
  GameConstant::ScreenWidth() = fit.canvas.x;
  GameConstant::ScreenHeight() = fit.canvas.y;
  GameConstant::GameScreenWidth() = fit.viewWidth;
  GameConstant::MonsterBornMaxX() = fit.monsterBornMaxX;
  // Bullet::OnFrame measures against this limit, so it has to be set before shots fly.
  GameConstant::BulletRecycleMaxX() = fit.bulletRecycleMaxX;
  Self().Require<View>().size = fit.viewSize;
  Self().SetLocalY(fit.viewY);
  Log::Info("lensorOrthographicSize:{}", fit.viewSize);
  Log::Info("map_width:{}", fit.viewWidth);
}

Completion VirtualLensor::LensorMove() {
  Completion done;
  // Takes two seconds: half out, one still, half back. The last step completes a copy of the very
  // completion that the caller holds.
  lensorMoveTween = tween::Sequence(*this)
                        .Append(tween::MoveX(Self(), GameConstant::GameScreenWidth(), 0.5f))
                        .Wait(1)
                        .Append(tween::MoveX(Self(), 0, 0.5f))
                        .Then([done]() mutable { done.Complete(); });
  return done;
}

}  // namespace tg
