/*
 * Runs one prop button in battle: its count, its cooldown and its lock. The active state of cdMask
 * is the single sign of whether the prop can be used, and time is the cooldown left, with 0 for
 * none. A click covers the button, starts the countdown and spends one prop; OnFrame uncovers it
 * at the end. Events can also cover, uncover or click it.
 */
#include "battle/controls/prop.h"

#include "battle/controls/tip_bubble.h"
#include "battle/director/game_manager.h"
#include "battle/home_link.h"
#include "battle/level_title.h"
#include "battle/units/hero.h"
#include "core/events/event_center.h"
#include "data/local_data.h"
#include "engine/run/time.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace tg {

void Prop::Bind(Binder& bind) {
  bind.Field("type", type);
  bind.Field("countText", countText);
  bind.Field("cdMask", cdMask);
  bind.Field("cdText", cdText);
  bind.Handler("OnClick", &Prop::OnClick);
}

void Prop::OnCreate() {
  EventCenter::AddListener(GameEvent::道具数量变化, *this, [this](PropType changed) {
    if (changed == type) UpdatePropCount();
  });
  EventCenter::AddListener(GameEvent::点击道具气泡, *this, [this](PropType tapped) {
    if (tapped == type) OnClick();
  });
  EventCenter::AddListener(GameEvent::禁用道具, *this, &Prop::DisableProp);
  EventCenter::AddListener(GameEvent::可用道具, *this, &Prop::EnableProp);
  // Settled once, at creation. The button then starts covered, with no countdown, until an event
  // enables it.
  isUnlocked = GameManager::Instance().level >= static_cast<int>(type);
  DisableProp();
  UpdatePropCount();
}

void Prop::OnFrame() {
  if (time == 0) return;
  time -= Time::Delta();
  if (time <= 0) return EnableProp();
  cdText->SetText(fmt::format("{:.1f}s", time));
  // The fill shrinks with the time left: 2.5 seconds of a cooldown of 10 give 0.25.
  cdMask->fillAmount = time / cd;
}

bool Prop::CanUse() const { return !cdMask->Self().ActiveSelf(); }

void Prop::OnClick() {
  if (!CanUse()) return;
  // With none left, the player is offered the prop and no cooldown starts.
  if (count <= 0) return home_link::OfferProp(type);
  // This must come before the next line, since it resets time to 0.
  DisableProp();
  time = cd;
  UseProp();
}

void Prop::UseProp() {
  // The new count goes to the saved data; the count shown is read back from there by
  // UpdatePropCount.
  LocalData::SetPropCount(type, count - 1);
  GameManager& director = GameManager::Instance();
  director.UseProp(type);
  if (type == PropType::医疗包) director.player->tipBubble->HideHealTip();
  if (type == PropType::炸弹) director.player->tipBubble->HideBombTip();
}

void Prop::DisableProp() {
  // Covering the button during a cooldown ends the countdown, so it then stays covered until it is
  // enabled.
  time = 0;
  cdMask->fillAmount = 1;
  cdMask->Self().SetActive(true);
  // A prop's number is also the level at which it unlocks.
  cdText->SetText(isUnlocked ? "" : LevelTitle(static_cast<int>(type)));
}

void Prop::EnableProp() {
  time = 0;
  // A locked prop keeps its mask, so enabling all props does not unlock it.
  cdMask->Self().SetActive(!isUnlocked);
}

void Prop::UpdatePropCount() {
  count = LocalData::GetPropCount(type);
  countText->SetText(fmt::format("x{}", count));
}

}  // namespace tg
