#pragma once

#include "data/enums.h"
#include "engine/routines/routine.h"

namespace tg {

class GameManager;

// What the four props do. None of it ends with the level: a bag opened in a battle goes on healing at home.
class PropEffects {
 public:
  explicit PropEffects(GameManager& director) : director(director) {}

  void Use(PropType type);
  void UpdateProps();
  bool Healing() const { return healCount > 0; }

 private:
  Routine UseBomb();
  void UseMedicalBag();
  void UseEnergyBattery();
  Routine UseRepelGun();
  void UpdateHeal();
  void UpdateBattery();

  GameManager& director;
  int healCount = 0;  // Ticks left.
  float nextHealTime = 0;
};

// Whether the bomb's strike, 1 to 3 from left to right, reaches a monster at that x. Neighbouring strikes overlap.
bool BombStrikeReaches(int strike, float x);

}  // namespace tg
