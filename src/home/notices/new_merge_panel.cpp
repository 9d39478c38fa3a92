/*
 * Announces a newly reached unit and pays its diamonds once the video has earned them. OnShow
 * takes the level from the arguments and keeps it with the reward count; the video's callback and
 * OnClose use them later.
 */
#include "home/notices/new_merge_panel.h"

#include "battle/director/game_manager.h"
#include "core/panels/pop_in.h"
#include "core/panels/toast.h"
#include "core/panels/ui_manager.h"
#include "core/sound/audio_manager.h"
#include "data/game_constant.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/skeletons/skeleton_animation.h"
#include "engine/text/terms.h"
#include "home/notices/hero_figure.h"
#include "home/notices/plain_notices.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

constexpr char kPlacement[] = "新角色奖励";  // New unit's reward.

}  // namespace

void NewMergePanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("figure", figure);
  bind.Field("levelText", levelText);
  bind.Field("nameText", nameText);
  bind.Field("rewardText", rewardText);
  bind.Field("lighting", lighting);
  bind.Handler("OnClickVideoButton", &NewMergePanel::OnClickVideoButton);
}

void NewMergePanel::OnShow(const PanelArgs& para) {
  // The level must be passed as exactly an int, for any_cast throws on every other type, even a
  // long.
  level = std::any_cast<int>(para.at(0));
  TurnLight(*lighting);
  ShowHero(*figure, level, "walk");
  levelText->SetText(std::to_string(level));
  if (const auto* hero = GlobalExcelData::GetHeroConfig(level)) nameText->SetTerm(hero->NameId);
  // Without a shop row the count stays as it was, which is 0 on a fresh panel, and the text then
  // reads +0.
  if (const auto* unit = GlobalExcelData::GetShopLensorConfigByLevel(level)) rewardCount = unit->UnlockReward;
  rewardText->SetText(fmt::format("+{}", rewardCount));

  GameManager::Instance().ChangeHomePlayer();
  AnalyticsController::UploadRewardAdEvent(RewardAdEventType::展示按钮, kPlacement);
  AnalyticsController::UploadMergeRoleEvent(level);
  AudioManager::Play(AudioName::合成新角色);
}

void NewMergePanel::OnClickVideoButton() {
  AudioManager::Play(AudioName::领取奖励);
  // The diamonds are credited in this callback and not on the click, so the tap alone pays
  // nothing.
  const auto grant = [this] {
    LocalData::AddDiamondCount(rewardCount);
    ToastManager::Instance().ShowToast(Terms::Get("99"));
    Close();
  };
  AdsController::PlayRewardAd(*this, grant, kPlacement);
}

void NewMergePanel::OnClose() {
  PanelBase::OnClose();
  // For the highest unit the limit notice comes after the celebration. It hangs on closing, so it
  // appears whether the player took the video or dismissed the panel.
  if (level == GameConstant::MaxMergeLevel()) UIManager::Instance().OpenPanel<MergeLimitPanel>();
}

}  // namespace tg
