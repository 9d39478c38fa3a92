/*
 * Moves the fence between its upright place, its folded state and the road behind the hero.
 * OnCreate remembers where the root and the three pieces stand; Open and MoveBack tween them away
 * from there, and Close puts them all back for the next level.
 */
#include "battle/stage/guard_bar_root.h"

#include "core/resources/resource_loader.h"
#include "data/game_constant.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "engine/tweens/tweens.h"

namespace tg {

void GuardBarRoot::Bind(Binder& bind) {
  bind.Field("guardBarTop", guardBarTop);
  bind.Field("guardBarMid", guardBarMid);
  bind.Field("guardBarBottom", guardBarBottom);
}

void GuardBarRoot::OnCreate() {
  // Has to be read before the first Open or MoveBack, since Close takes these places as the
  // upright fence.
  originPos = Self().LocalPosition();
  guardBarTopStartPos = guardBarTop->LocalPosition();
  guardBarMidStartPos = guardBarMid->LocalPosition();
  guardBarBottomStartPos = guardBarBottom->LocalPosition();
}

void GuardBarRoot::Load(const std::string& mapName) {
  const SpritePtr sprite = ResourceLoader::LoadMapSprite(mapName, "guardBar");
  for (SpriteRenderer* renderer : Self().GetAllInChildren<SpriteRenderer>()) renderer->sprite = sprite;
}

Completion GuardBarRoot::Open() {
  const auto fold = [this](Object& piece, float depth) {
    // Each piece keeps its x and sinks to the height of the bottom one. The different depths keep
    // the folded pieces from lying in one plane.
    const Vec3 to(piece.LocalPosition().x, guardBarBottomStartPos.y, depth);
    return tween::MoveTo(piece, to, GameConstant::GuardBarMoveTime);
  };
  Completion done;
  // Join runs the middle piece alongside the top one, so the completion comes after both have
  // landed.
  tween::Sequence(Self()).Append(fold(*guardBarTop, -0.09f)).Join(fold(*guardBarMid, -0.07f)).Then([done]() mutable {
    done.Complete();
  });
  return done;
}

void GuardBarRoot::MoveBack() {
  // One screen width to the left, evenly and in the time of the hero's walk, as the map scrolls.
  const float to = Self().LocalPosition().x - GameConstant::GameScreenWidth();
  tween::MoveX(Self(), to, GameConstant::PlayerMoveTime).With(Ease::Linear);
}

void GuardBarRoot::Close() {
  // Running tweens are finished before the places are written; one still going would carry the
  // fence off again.
  tween::CompleteAll(Self());
  Self().SetLocalPosition(originPos);
  guardBarTop->SetLocalPosition(guardBarTopStartPos);
  guardBarMid->SetLocalPosition(guardBarMidStartPos);
  guardBarBottom->SetLocalPosition(guardBarBottomStartPos);
}

}  // namespace tg
