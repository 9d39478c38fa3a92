/*
 * Keeps a copy of its prop's saved count, read again on enabling and when the count event names
 * its type. A tap either offers the prop, spends one at home, or passes on as an event.
 */
#include "battle/controls/prop_tip.h"

#include "battle/director/game_manager.h"
#include "battle/home_link.h"
#include "core/events/event_center.h"
#include "data/local_data.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/binder.h"

namespace tg {

void PropTip::Bind(Binder& bind) { bind.Field("type", type); }

void PropTip::OnCreate() {
  Self().Require<BoxCollider>().tapped.Connect(*this, [this] { OnClick(); });
  EventCenter::AddListener(GameEvent::道具数量变化, *this, [this](PropType changed) {
    if (changed == type) ReadCount();
  });
}

void PropTip::ReadCount() { count = LocalData::GetPropCount(type); }

void PropTip::OnClick() {
  if (count <= 0) return home_link::OfferProp(type);
  // An offer has returned by now, so with none left the bubble stays up.
  Self().SetActive(false);
  GameManager& director = GameManager::Instance();
  if (director.state != GameState::主界面) return EventCenter::Broadcast(GameEvent::点击道具气泡, type);
  LocalData::SetPropCount(type, count - 1);
  director.UseProp(type);
}

}  // namespace tg
