/*
 * Carries out the props in two ways. The bomb and the repel wave are routines that hit the living
 * monsters after a delay, with damage taken from the level's HpBase. The medical bag and the
 * battery only set counters, which UpdateProps runs down frame by frame while it keeps the hero's
 * effects in step.
 */
#include "battle/director/prop_effects.h"

#include "battle/director/game_manager.h"
#include "battle/effects/effect_factory.h"
#include "battle/units/hero.h"
#include "battle/units/monster.h"
#include "core/sound/audio_manager.h"
#include "core/values/number_utils.h"
#include "data/game_constant.h"
#include "data/sheets/level_config.h"
#include "engine/particles/particle_system.h"
#include "engine/run/time.h"
#include "engine/widgets/feedback_player.h"

namespace tg {
namespace {

constexpr int kBombStrikes = 3;
constexpr float kRepelDamageRatio = 0.2f;

BigInt BaseDamage(const GameManager& director) { return NumberUtils::LocalBigNumParse(director.levelConfig->HpBase); }

}  // namespace

// The ranges overlap: x = -0.5 is hit by strikes 1 and 2, x = 4.5 by 2 and 3, but x = 2 only by 2.
// Any number other than 1 or 2 is taken as the third strike.
bool BombStrikeReaches(int strike, float x) {
  if (strike == 1) return x < 0;
  return strike == 2 ? x > -1 && x < 5 : x > 4;
}

void PropEffects::Use(PropType type) {
  // Launched on the director and not on levelLife, so renewing that does not end the routine.
  if (type == PropType::炸弹) Launch(director, UseBomb());
  if (type == PropType::医疗包) UseMedicalBag();
  if (type == PropType::能量电池) UseEnergyBattery();
  if (type == PropType::击退波) Launch(director, UseRepelGun());
}

Routine PropEffects::UseBomb() {
  AudioManager::Play(AudioName::炸弹);
  EffectFactory::SpawnPropEffect("Bomb", -2, 7);
  for (int strike = 1; strike <= kBombStrikes; ++strike) {
    director.boomFeedbacks->Play();
    co_await Delay(strike == 1 ? 350 : 200);
    const BigInt damage = BaseDamage(director);
    // The list is taken anew for each strike, so monsters felled by an earlier one are left out
    // and newcomers are included.
    for (Monster* monster : director.GetMonsterList()) {
      if (BombStrikeReaches(strike, monster->Self().Position().x)) monster->BeAttack(damage, 0, true);
    }
  }
}

void PropEffects::UseMedicalBag() {
  if (!Healing()) AudioManager::Play(AudioName::医疗包);
  // A second bag during a heal starts the count over instead of adding to it, and the sound is not
  // played again.
  healCount = GameConstant::HealCount;
  nextHealTime = GameConstant::SingleHealTime;
}

void PropEffects::UseEnergyBattery() {
  if (director.freeEnergyTime <= 0) AudioManager::Play(AudioName::能量电池);
  // Set, not added: a battery used with time left only fills it up again.
  director.freeEnergyTime = GameConstant::EnergyBatteryTime;
}

Routine PropEffects::UseRepelGun() {
  AudioManager::Play(AudioName::击退波);
  director.waveFeedbacks->Play();
  EffectFactory::SpawnPropEffect("RepelWave", -10, 4.5f);
  co_await Delay(100);
  // With an HpBase of 1000 the wave deals about 200, where each bomb strike deals 1000.
  const BigInt damage = NumberUtils::BigIntegerMultiplyFloat(BaseDamage(director), kRepelDamageRatio);
  for (Monster* monster : director.GetMonsterList()) monster->RepelToBornPosX(damage);
}

void PropEffects::UpdateProps() {
  if (Healing()) UpdateHeal();
  if (director.freeEnergyTime > 0) UpdateBattery();
  // Set every frame, since a merge may replace the hero while a prop runs.
  director.player->healEffect->Self().SetActive(Healing());
  director.player->batteryEffect->Self().SetActive(director.freeEnergyTime > 0);
}

void PropEffects::UpdateHeal() {
  nextHealTime -= Time::Delta();
  if (nextHealTime > 0) return;
  Hero& hero = *director.player;
  // A fallen hero ends the heal at its next beat. The count is lowered before Healing() is asked,
  // so the sound stops with the last portion, which is still given below.
  healCount = hero.IsAlive() ? healCount - 1 : 0;
  nextHealTime = GameConstant::SingleHealTime;
  if (!Healing()) AudioManager::Stop(AudioName::医疗包);
  // With a HealCount of 5, each beat would give a fifth of maxHp, and a full run all of it.
  if (hero.IsAlive()) hero.AddHp(NumberUtils::BigIntegerMultiplyFloat(hero.maxHp, 1.0f / GameConstant::HealCount));
}

void PropEffects::UpdateBattery() {
  float& left = director.freeEnergyTime;
  // The clamp lands on exactly 0, which the test below relies on. A fallen hero loses the
  // remaining time at once.
  left = director.player->IsAlive() ? std::max(left - Time::Delta(), 0.0f) : 0;
  if (left == 0) AudioManager::Stop(AudioName::能量电池);
}

}  // namespace tg
