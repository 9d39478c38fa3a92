/*
 * Keeps the timed chests in Prefs, with one countdown shared by the whole stock.
 */
#include "home/chest/chest_stock.h"

#include <algorithm>

#include "data/game_constant.h"
#include "engine/prefs/prefs.h"

namespace tg {
namespace {

constexpr char kUnlockedKey[] = "IsTimePackageUnlocked", kCountKey[] = "TimePackageCount",
               kSecondsKey[] = "TimePackageOpenTime";

void RestartCountdown() { Prefs::SetInt(kSecondsKey, GameConstant::TimePackageOpenTime * 60); }

}  // namespace

bool ChestStock::Unlocked() { return Prefs::GetInt(kUnlockedKey) == 1; }

int ChestStock::Count() { return std::max(Prefs::GetInt(kCountKey), 0); }

int ChestStock::SecondsLeft() { return Prefs::GetInt(kSecondsKey); }

void ChestStock::Add() {
  // Without this, a chest that joins an empty stock with a spent countdown would be ready at once.
  if (Count() == 0 && SecondsLeft() <= 0) RestartCountdown();
  Prefs::SetInt(kCountKey, Count() + 1);
  Prefs::SetInt(kUnlockedKey, 1);
}

void ChestStock::CountDown() {
  // The countdown stands still at zero until a chest is taken, and while the stock is empty.
  if (Count() > 0 && !Ready()) Prefs::SetInt(kSecondsKey, SecondsLeft() - 1);
}

bool ChestStock::Take() {
  if (Count() <= 0) return false;
  Prefs::SetInt(kCountKey, Count() - 1);
  RestartCountdown();
  return true;
}

}  // namespace tg
