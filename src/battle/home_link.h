#pragma once

#include <vector>

#include "core/values/big_int.h"
#include "data/reward_data.h"
#include "engine/routines/completion.h"

namespace tg {
class Object;
}

// All that the course of a battle asks of the home screens, so that the rest of it includes none of their headers.
namespace tg::home_link {

void OpenLoadingScreen();
void ShowOfflineNotice(bool offline);
void ShowFightPage();
void HideBottomBar();
// Opens the shop's prop page with the hand on that prop.
void OfferProp(PropType type);
void CloseShop();

bool BombGuideDone();
// These two stop game time until the player has done as shown.
void ShowShootGuide(Object& panel);
void ShowBombGuide(Object& panel);
void CompleteFirstLevelGuides();

// Opens the reward popup, which grants them when they are claimed. It completes inside the popup's close.
Completion PresentRewards(std::vector<RewardData> rewards);
void ShowLevelLimitNotice();
void ShowHeroInfo();

// Shows on its bar that an amount of coins or diamonds has landed.
void ShowLanding(RewardType currency, const BigInt& count);
void StartAirDrop(Object& crate);

}  // namespace tg::home_link
