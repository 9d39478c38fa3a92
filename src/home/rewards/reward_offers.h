#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/reward_data.h"
#include "engine/routines/completion.h"

namespace tg {

struct RewardPanelData;

// The usual ways to open the reward popup. Each gives the popup's closing, to co_await or to ignore. A title is a term.

Completion OpenRewardPanel(RewardPanelData data);

// Rewards that are the player's already, behind a claim button.
Completion ShowRewards(std::vector<RewardData> rewards, std::string_view titleTerm = "49", std::string source = {});

// Rewards for a video, which the player may turn down.
Completion OfferForVideo(std::vector<RewardData> rewards, std::string_view titleTerm, std::string source);
// A large heap of coins, or GameConstant::DiamondCountByAds diamonds. The titles are for a player who is short of them.
Completion OfferCoinsForVideo(std::string source, std::string_view titleTerm = "70");
Completion OfferDiamondsForVideo(std::string source, std::string_view titleTerm = "71");
// Answers a purchase that the player cannot afford with an offer of its currency. `place` ends the video's placement.
void OfferMissingCurrency(BuyType currency, std::string_view place);

}  // namespace tg
