/*
 * Turns the state of the field into bubbles over the hero. CheckCrowd counts the monsters, while
 * UpdateTipBubble looks at health and energy. One flag apiece holds back a second bomb or bag tip
 * until ResetTipBubble clears both. The energy tip has no flag: it is shown or hidden afresh at
 * each call.
 */
#include "battle/director/prop_hints.h"

#include "battle/controls/shoot_button.h"
#include "battle/controls/tip_bubble.h"
#include "battle/director/game_manager.h"
#include "battle/home_link.h"
#include "battle/panels/game_panel.h"
#include "battle/units/hero.h"
#include "core/events/event_center.h"
#include "core/values/number_utils.h"
#include "data/game_constant.h"
#include "data/local_data.h"

namespace tg {

void PropHints::ResetTipBubble() {
  isThisWaveTipedBomb = isThisWaveTipedHeal = false;
  director.player->tipBubble->HideBombTip();
  director.player->tipBubble->HideHealTip();
}

void PropHints::CheckCrowd() {
  // A dead hero leaves the chance unspent, so the crowd can still prompt a tip later.
  if (isThisWaveTipedBomb || !director.player->IsAlive()) return;
  if (std::ssize(director.GetMonsterList()) >= GameConstant::TipBombMonsterCount) ShowBombTip();
}

void PropHints::ShowBombTip() {
  isThisWaveTipedBomb = true;
  if (home_link::BombGuideDone()) {
    director.player->tipBubble->ShowBombTip();
    return;
  }
  // The guide stops time until a bomb is thrown, so there has to be one.
  if (LocalData::GetPropCount(PropType::炸弹) == 0) LocalData::SetPropCount(PropType::炸弹, 1);
  // Sent after the grant, so a listener that reads the count finds the bomb.
  EventCenter::Broadcast(GameEvent::可用道具);
  home_link::ShowBombGuide(director.gamePanel->Self());
  director.gamePanel->shootButton->Release();
}

void PropHints::UpdateTipBubble(bool healing) {
  const Hero& hero = *director.player;
  const bool standing = hero.IsAlive() && !hero.isMoving();
  // Walking or healing puts the tip off without spending it.
  if (standing && !healing && !isThisWaveTipedHeal && NeedsHealing()) {
    isThisWaveTipedHeal = true;
    hero.tipBubble->ShowHealTip();
  }
  if (standing && director.energy == 0) {
    hero.tipBubble->ShowEnergyTip();
  } else {
    hero.tipBubble->HideEnergyTip();
  }
}

bool PropHints::NeedsHealing() const {
  const Hero& hero = *director.player;
  // The bound itself counts as low: with 1000 at most and a ratio of 0.5, 500 passes and 501 does
  // not.
  const auto downTo = [&](float ratio) {
    return hero.health <= NumberUtils::BigIntegerMultiplyFloat(hero.maxHp, ratio);
  };
  if (director.state == GameState::主界面) return downTo(GameConstant::HomeTipHealToHpRatio);
  return director.state == GameState::战斗 && downTo(GameConstant::DeathBackToHomeHpRatio);
}

}  // namespace tg
