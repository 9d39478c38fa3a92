/*
 * Plays one level by polling the game four times a second, and reacts with a prop or the shoot
 * button. When the fighting stops, a loss may be turned back into a fight by a revive, which runs
 * the same loop again. Afterwards the result popups are cleared, and the game must be back on its
 * main page.
 */
#include "playtest/autoplay/fight.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/director/game_manager.h"
#include "battle/units/hero.h"
#include "battle/units/monster.h"
#include "data/game_constant.h"
#include "data/local_data.h"
#include "playtest/autoplay/popups.h"

namespace tg {
namespace {

constexpr double kReactionSeconds = 0.25, kLongestLevel = 300;
constexpr float kCloseRange = 6;
constexpr int kMostBags = 2;  // A level that takes more calls for a better robot.

GameManager& Game() { return GameManager::Instance(); }

int MonstersWithin(float range) {
  return static_cast<int>(std::ranges::count_if(
      Game().GetMonsterList(), [&](const Monster* monster) { return Game().player->DistanceTo(*monster) < range; }));
}

bool Use(Hands& hands, PropType prop) {
  const std::string button = fmt::format("GamePanel/Prop{}", static_cast<int>(prop));
  // A prop that is cooling down or covered counts as not used, which lets UseProps fall through to
  // its next choice.
  return LocalData::GetPropCount(prop) > 0 && !Sees(button + "/CDMask") && hands.Tap(button + "/Button");
}

// Props are for trouble, but a level that brings trouble in its first wave is lost anyway.
bool UseProps(Hands& hands, int bagsToKeep) {
  const float health = Game().player->HealthRatio();
  const int close = MonstersWithin(kCloseRange);
  if (Game().currentWave <= 1 || (close == 0 && health > 0.25f)) return false;
  const bool canHeal = LocalData::GetPropCount(PropType::医疗包) > bagsToKeep && !Sees("HeroRoot/HealEffect");
  // The first prop that works ends the chain, so at most one is used per reaction. Bombs need 4
  // monsters close by when health is below 80 %, otherwise 8.
  return (health < 0.4f && canHeal && Use(hands, PropType::医疗包)) ||
         (close >= (health < 0.8f ? 4 : 8) && Use(hands, PropType::炸弹)) ||
         (health < 0.3f && close >= 3 && Use(hands, PropType::击退波)) ||
         (health < 0.7f && Game().energy > 30 && Game().freeEnergyTime <= 0 && Use(hands, PropType::能量电池));
}

// Holds the button while there is a target and energy, and lets the bar fill up in between.
void Shoot(Hands& hands) {
  // Shooting starts above 80 % energy but stops only at zero or without a target. The gap gives
  // long bursts instead of a flicker of short taps. Free energy starts a burst at any level of the
  // bar.
  const bool target = MonstersWithin(Game().player->attackRange) > 0;
  if (Game().shootButtonTouchDown) {
    if (!target || Game().energy <= 0) hands.LetGo();
  } else if (Sees("ShootButtonGuider") ||
             (target && (Game().energy > 0.8f * GameConstant::MaxEnergy || Game().freeEnergyTime > 0))) {
    hands.Hold("GamePanel/ShootButton");
  }
}

// A video is worth it when the level is nearly won.
bool Revive(Hands& hands, Patience& patience) {
  // Needs one saved video, whereas the bonus after a win needs two, so that a win leaves one for a
  // later revive.
  if (Game().currentWave < 3 || Game().GetMonsterList().size() > 8 || !patience.HasOne(hands.Now())) return false;
  if (!hands.Tap("FailPanel/ReviveButton")) return false;
  patience.Spend(hands.Now());
  // Waits up to 100 * 0.25 = 25 seconds for the panel to go, so that Fight does not look at the
  // state too early.
  for (int waits = 0; waits < 100 && Sees("FailPanel"); ++waits) hands.Pause(kReactionSeconds);
  return true;
}

}  // namespace

Outcome Fight(Hands& hands, Patience& patience) {
  Outcome outcome;
  const double start = hands.Now();
  // Five bags at the start give 3 to keep, so two may be used. One bag gives -1, and then the
  // count in Use is the limit. It is set once, so a revive grants no further bags.
  const int bagsToKeep = LocalData::GetPropCount(PropType::医疗包) - kMostBags;
  do {
    while (Game().state == GameState::战斗) {
      // The start is not reset by a revive, so the limit covers all attempts together.
      if (hands.Now() - start > kLongestLevel) throw PlaytestFailure("the level does not end");
      if (Sees("BombPropGuider")) hands.Tap("GamePanel/Prop1");
      if (!UseProps(hands, bagsToKeep)) Shoot(hands);
      hands.Pause(kReactionSeconds);
      outcome.lowestHealth = std::min(outcome.lowestHealth, Game().player->HealthRatio());
    }
    // Taken before the pause below, so the wait for the result panel is not counted.
    outcome.seconds = hands.Now() - start;
    outcome.won = Game().player->IsAlive();
    hands.LetGo();
    hands.Pause(3);
  } while (!outcome.won && Revive(hands, patience));

  if (outcome.won && patience.HasOneToSpare(hands.Now()) && hands.Tap("WinPanel/Trans_Ads3")) {
    patience.Spend(hands.Now());
  }
  ClearPopups(hands);
  if (Game().state != GameState::主界面) throw PlaytestFailure("the level did not lead back home");
  return outcome;
}

}  // namespace tg
