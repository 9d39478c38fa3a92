/*
 * Saves the win, offers three bonuses and leads the player home. OnInit records the win before
 * anything is chosen, so the next level does not depend on a bonus. Choose asks for a video, whose
 * callback starts the Grant routine; Grant shows the rewards, waits for their popup to go and
 * returns home. Skipping goes straight there after an ad. Both ways share the `decided` flag, so
 * only the first of them takes effect.
 */
#include "battle/panels/win_panel.h"

#include "battle/director/game_manager.h"
#include "battle/home_link.h"
#include "core/sound/audio_manager.h"
#include "core/timer/timer.h"
#include "data/game_constant.h"
#include "data/local_data.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

// Counted from OnInit, not from the end of the intro.
constexpr float kSkipDelay = 1.5f;

// What one choice pays, and the ad placement it is reported under. `copies` is how many times the
// reward is listed in the popup.
struct Bonus {
  const char* placement;
  RewardData reward;
  std::size_t copies;
};

// A picture stands for the same bonus as the button under it.
Bonus BonusOf(WinRewardType type) {
  switch (type) {
    case WinRewardType::随机道具:
    case WinRewardType::随机道具图标:
      // Three entries of one prop each, not one entry of three.
      return {"3选1奖励道具", RewardData(RewardType::随机道具, 1), 3};
    case WinRewardType::钻石:
    case WinRewardType::钻石图标:
      return {"3选1奖励钻石", RewardData(RewardType::钻石, GameConstant::DiamondCountByAds), 1};
    default:
      return {"3选1奖励金币", RewardData(RewardType::大量金币, 1), 1};
  }
}

}  // namespace

void WinPanel::Bind(Binder& bind) {
  ResultPanel::Bind(bind);
  bind.Field("Trans_Win", Trans_Win);
  bind.Field("Trasn_Tips", Trasn_Tips);
  bind.Field("Trans_Reward1", Trans_Reward1);
  bind.Field("Trans_Reward2", Trans_Reward2);
  bind.Field("Trans_Reward3", Trans_Reward3);
  bind.Field("Trans_Ads1", Trans_Ads1);
  bind.Field("Trans_Ads2", Trans_Ads2);
  bind.Field("Trans_Ads3", Trans_Ads3);
  bind.Handler("OnClickSkipButton", &WinPanel::OnClickSkipButton);
  bind.Handler("OnClickPropButton", [this] { Choose(WinRewardType::随机道具); });
  bind.Handler("OnClickDiamondButton", [this] { Choose(WinRewardType::钻石); });
  bind.Handler("OnClickCoinButton", [this] { Choose(WinRewardType::金币); });
  bind.Handler("OnClickPropButton_Image", [this] { Choose(WinRewardType::随机道具图标); });
  bind.Handler("OnClickDiamondButton_Image", [this] { Choose(WinRewardType::钻石图标); });
  bind.Handler("OnClickCoinButton_Image", [this] { Choose(WinRewardType::金币图标); });
}

void WinPanel::RecordWin() {
  const GameManager& director = GameManager::Instance();
  // A level from the editor leaves the saved progress and the guides alone.
  if (director.useEditerLevel) return;
  if (director.level == 1) home_link::CompleteFirstLevelGuides();
  LocalData::SetGameLevel(LocalData::GameLevel() + 1);
  // Read again after the step up, so a saved level of 7 is reported as 8.
  AnalyticsController::SetCurrentLevelProperty(LocalData::GameLevel());
}

void WinPanel::OnInit() {
  // Kept in the panel because ReturnHome still needs the number of the won level after GoToHome.
  level = GameManager::Instance().level;
  RecordWin();
  skipButtonRoot->SetActive(false);
  AudioManager::Play(AudioName::胜利界面);
  Timer::SetTimeout(*this, kSkipDelay, [this] { skipButtonRoot->SetActive(true); });
}

void WinPanel::OnShow(const PanelArgs& para) {
  // One event for each bonus. The pictures share their button's placement and are not reported
  // separately.
  for (WinRewardType type : {WinRewardType::随机道具, WinRewardType::钻石, WinRewardType::金币}) {
    AnalyticsController::UploadRewardAdEvent(RewardAdEventType::展示按钮, BonusOf(type).placement);
  }
  ResultPanel::OnShow(para);
}

void WinPanel::PlanEntry() {
  Reveal(0, 0.3f, {Trans_Win, &levelText->Self(), Trans_CoinRoot, Trasn_Tips});
  entry.Call([this] { PlayRewardEnterAudio(); });
  // The rewards follow each other by 0.1 s. The third ends at 0.7 s, when the three Trans_Ads
  // parts start together, and the last growth is over at 0.9 s.
  Reveal(0.3f, 0.2f, {Trans_Reward1});
  Reveal(0.4f, 0.2f, {Trans_Reward2});
  Reveal(0.5f, 0.2f, {Trans_Reward3});
  Reveal(0.7f, 0.2f, {Trans_Ads1, Trans_Ads2, Trans_Ads3});
}

void WinPanel::PlayRewardEnterAudio() { AudioManager::Play(AudioName::展示奖励); }

void WinPanel::Choose(WinRewardType type) {
  // The flag is only read here and is set in Grant, so starting a video does not yet use up the
  // choice.
  if (decided) return;
  AdsController::PlayRewardAd(
      *this, [this, type] { Launch(*this, Grant(type)); }, BonusOf(type).placement);
}

Routine WinPanel::Grant(WinRewardType type) {
  // Reads and sets the flag in one step. A second callback, or one that comes after a skip, ends
  // here without a reward.
  if (std::exchange(decided, true)) co_return;
  selectReward = type;
  const Bonus bonus = BonusOf(type);
  const Completion claimed = home_link::PresentRewards(std::vector(bonus.copies, bonus.reward));
  co_await claimed;
  // The home page may open a reward popup of its own, which has to wait until this one is gone.
  co_await NextFrame();
  ReturnHome();
}

void WinPanel::OnClickSkipButton() {
  // `selectReward` keeps its first value on this path, so the report in ReturnHome names 无 for a
  // skip.
  if (std::exchange(decided, true)) return;
  AdsController::PlayInsertAd("胜利页面");
  ReturnHome();
}

void WinPanel::ReturnHome() {
  AnalyticsController::UploadWinPanelSelectRewardEvent(level, EnumName(selectReward));
  Close();
  GameManager::Instance().GoToHome();
  // The notice comes after the last level only, and the flag is saved before it opens, so a later
  // win of that level does not show it again.
  if (level == GameConstant::MaxGameLevel() && !LocalData::GetIsShowedLevelLimitPanel()) {
    LocalData::SetIsShowedLevelLimitPanel();
    home_link::ShowLevelLimitNotice();
  }
}

}  // namespace tg
