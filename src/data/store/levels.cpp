/*
 * Keeps the game level, the completed and opened levels, a panel flag and the player's health
 * ratio. The two sets of levels are comma lists, and each setter checks before it appends, so that
 * a repeated call adds nothing.
 */
#include <algorithm>

#include "data/game_constant.h"
#include "data/local_data.h"
#include "data/store/keys.h"
#include "engine/prefs/prefs.h"

namespace tg {

int LocalData::GameLevel() { return Prefs::GetInt(keys::kGameLevel, 1); }
void LocalData::SetGameLevel(int level) {
  // With a maximum of 50, a level of 51 is saved as 50.
  Prefs::SetInt(keys::kGameLevel, std::min(level, GameConstant::MaxGameLevel()));
}

bool LocalData::GetLevelCompleted(int level) { return IsGet(keys::kCompletedLevel, level); }
void LocalData::SetLevelCompleted(int level) {
  if (!GetLevelCompleted(level)) SetGet(keys::kCompletedLevel, level);
}

bool LocalData::GetLevelOpened(int level) { return IsGet(keys::kOpenedLevel, level); }
void LocalData::SetLevelOpened(int level) {
  if (!GetLevelOpened(level)) SetGet(keys::kOpenedLevel, level);
}

bool LocalData::GetIsShowedLevelLimitPanel() { return Prefs::GetInt(keys::kShowedLevelLimitPanel) == 1; }
void LocalData::SetIsShowedLevelLimitPanel() { Prefs::SetInt(keys::kShowedLevelLimitPanel, 1); }

float LocalData::PlayerHealthRatio() {
  // The fallback lies outside 0 to 1 on purpose: a missing ratio then fails the range test and
  // reads as 1, as does NaN.
  const float ratio = Prefs::GetFloat(keys::kPlayerHealthRatio, -1);
  return ratio >= 0 && ratio <= 1 ? ratio : 1;
}
void LocalData::SetPlayerHealthRatio(float ratio) { Prefs::SetFloat(keys::kPlayerHealthRatio, ratio); }

}  // namespace tg
