/*
 * Draws the buy button and carries out a press on it. UpdateBuyButton chooses between a unit at
 * its coin price and coins for a video, and keeps the choice in isAdBuyButton, which
 * OnClickBuyButton follows. A press ends in a toast on a full board, a video, a purchase or the
 * coin popup. Both ways to more coins run through OfferCoins, which redraws the button at its end.
 */
#include "home/board/merge_root.h"

#include "core/panels/toast.h"
#include "core/resources/resource_loader.h"
#include "core/sound/audio_manager.h"
#include "core/values/number_utils.h"
#include "data/game_constant.h"
#include "data/local_data.h"
#include "engine/text/terms.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "home/board/merge_manager.h"
#include "home/rewards/reward_controller.h"
#include "home/rewards/reward_offers.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

constexpr char kDirectPlacement[] = "无弹窗补充金币(首页购买按钮)";
constexpr char kPopupPlacement[] = "有弹窗补充金币(首页购买按钮)";

}  // namespace

void MergeRoot::UpdateBuyButton() {
  const MergeManager& model = MergeManager::Instance();
  const int level = model.RecommendBuyLevel();
  const BigInt price = model.GetCoinBuyPriceByLevel(level);
  Image& icon = buyButton->Child("Icon").Require<Image>();
  Object& layout = buyButton->Child("CoinLayout");
  Text& text = layout.Child("PriceText").Require<Text>();

  // When HaveRewardAdWindow is true the button keeps showing the price even if the coins fall
  // short, and a press then leads to the popup.
  isAdBuyButton = !GameConstant::HaveRewardAdWindow() && LocalData::CoinCount() < price;
  if (isAdBuyButton) {
    RewardData coins(RewardType::大量金币, 1);
    // Has to run before the text is set, which reads coinShowString.
    RewardController::FormatRewardData(coins);
    icon.sprite = ResourceLoader::LoadRewardSprite("icon_ad");
    icon.Self().SetSize({118.5f, 133.5f});
    text.SetText("+" + coins.coinShowString);
    AnalyticsController::UploadRewardAdEvent(RewardAdEventType::展示按钮, kDirectPlacement);
  } else {
    icon.sprite = ResourceLoader::LoadHeroHeaderByLevel(level);
    icon.Self().SetSize({268, 188});
    text.SetText(NumberUtils::BigIntegerToShowString(price));
  }
  // Comes last, so that the layout is worked out from the new text.
  RebuildLayout(layout);
}

void MergeRoot::OnClickBuyButton() {
  MergeManager& model = MergeManager::Instance();
  // Paying may change the recommendation, so it is read first.
  const int slot = model.GetNullSlotIndex(), level = model.RecommendBuyLevel();
  // Checked before any payment, because BuyMergeItem takes the money without looking for a slot.
  if (slot < 0) {
    AudioManager::Play(AudioName::按钮点击);
    ToastManager::Instance().ShowToast(Terms::Get("68"));
  } else if (isAdBuyButton) {
    AudioManager::Play(AudioName::按钮点击);
    AdsController::PlayRewardAd(
        *this, [this] { Launch(*this, OfferCoins(false)); }, kDirectPlacement);
  } else if (model.BuyMergeItem(level, BuyType::金币)) {
    AddMergeItem(slot, level);
    AudioManager::Play(AudioName::购买角色);
    // The count is read after the purchase, so it includes this unit.
    AnalyticsController::UploadBuyRoleEvent("主界面", level, static_cast<int>(BuyType::金币),
                                            LocalData::GetLevelBuyCount(level));
  } else {
    // BuyMergeItem has refused, so nothing was paid and the slot is still empty.
    Launch(*this, OfferCoins(true));
    AudioManager::Play(AudioName::按钮点击);
  }
}

// Without the window, the video has been watched already.
Routine MergeRoot::OfferCoins(bool withWindow) {
  const std::vector<RewardData> coins{{RewardType::大量金币, 1}};
  const Completion closed =
      withWindow ? OfferCoinsForVideo(kPopupPlacement) : ShowRewards(coins, "49", kDirectPlacement);
  co_await closed;
  // The balance may cover the price by now, so the choice between price and video is made again.
  UpdateBuyButton();
}

}  // namespace tg
