/*
 * Wraps the reward popup in a few calls for common cases. The currency offers build a one-entry
 * list and pass it through OfferForVideo; both that and ShowRewards end in OpenRewardPanel, which
 * hands back the popup's closing as a Completion.
 */
#include "home/rewards/reward_offers.h"

#include "core/panels/ui_manager.h"
#include "core/sound/audio_manager.h"
#include "data/game_constant.h"
#include "engine/text/terms.h"
#include "home/rewards/reward_panel.h"

namespace tg {

Completion OpenRewardPanel(RewardPanelData data) {
  if (const auto* panel = UIManager::Instance().OpenPanel<RewardPanel>(std::move(data))) return panel->IsClosed();
  // With no panel, nothing would ever end the wait, so the caller gets a Completion that is
  // already done.
  Completion neverOpened;
  neverOpened.Complete(false);
  return neverOpened;
}

Completion ShowRewards(std::vector<RewardData> rewards, std::string_view titleTerm, std::string source) {
  // The term is translated here because RewardPanelData expects finished text.
  return OpenRewardPanel({std::move(rewards), Terms::Get(titleTerm), RewardButtonType::领取, 1, std::move(source)});
}

Completion OfferForVideo(std::vector<RewardData> rewards, std::string_view titleTerm, std::string source) {
  return OpenRewardPanel({std::move(rewards), Terms::Get(titleTerm), RewardButtonType::广告领取, 1, std::move(source)});
}

Completion OfferCoinsForVideo(std::string source, std::string_view titleTerm) {
  return OfferForVideo({{RewardType::大量金币, 1}}, titleTerm, std::move(source));
}

Completion OfferDiamondsForVideo(std::string source, std::string_view titleTerm) {
  return OfferForVideo({{RewardType::钻石, GameConstant::DiamondCountByAds}}, titleTerm, std::move(source));
}

void OfferMissingCurrency(BuyType currency, std::string_view place) {
  // A currency other than 钻石 leads to the coin offer.
  if (currency == BuyType::钻石) {
    OfferDiamondsForVideo(fmt::format("补充钻石({})", place));
  } else {
    OfferCoinsForVideo(fmt::format("补充金币({})", place));
  }
  AudioManager::Play(AudioName::按钮点击);
}

}  // namespace tg
