/*
 * Dresses the ground and sky for a map and scrolls both by shifting their texture offset, while
 * the objects stay in place. Scroll hands out a completion that is fulfilled when the shift ends,
 * or early by Halt.
 */
#include "battle/stage/map_view.h"

#include "core/resources/resource_loader.h"
#include "data/game_constant.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "engine/tweens/tween.h"

namespace tg {
namespace {

constexpr float kTileWidth = 20.48f;

}  // namespace

void MapView::Bind(Binder& bind) {
  bind.Field("ground", ground);
  bind.Field("sky", sky);
}

void MapView::Load(const std::string& mapName) {
  ground->sprite = ResourceLoader::LoadMapSprite(mapName, "map");
  sky->sprite = ResourceLoader::LoadMapSprite(mapName, "sky");
}

Completion MapView::Scroll() {
  playerMoveTask = Completion();
  const float from = ground->offsetX;
  // The offset counts in tiles, so the screen width is divided by the tile's scaled width: 10.24
  // at scale 1 gives half a tile.
  const float distance = GameConstant::GameScreenWidth() / kTileWidth / Self().LocalScale().x;
  tween::Value(*this, from, from + distance, GameConstant::PlayerMoveTime,
               [this](float offset) { ground->offsetX = sky->offsetX = offset; })
      .With(Ease::Linear)
      .Then([done = playerMoveTask]() mutable { done.Complete(); });
  return playerMoveTask;
}

void MapView::Halt() {
  // The offset stays where the scroll was stopped, and the next Scroll goes on from there. The
  // completion is fulfilled by hand so that whoever awaits the walk can go on.
  tween::KillAll(*this);
  playerMoveTask.Complete();
}

}  // namespace tg
