/*
 * Warms the object pools behind a progress bar and then hands over to the home page. The WarmPools
 * routine raises the target as it spawns, while OnFrame moves the bar towards it by one per frame.
 * When both stand at 100, Finish runs once and closes the panel.
 */
#include "home/loading/loading_panel.h"

#include "battle/director/game_manager.h"
#include "core/pools/pool_manager.h"
#include "core/resources/required.h"
#include "core/sound/audio_manager.h"
#include "data/config/ab_test_controller.h"
#include "data/local_data.h"
#include "engine/prefs/prefs.h"
#include "engine/run/log.h"
#include "engine/run/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "home/navigation/bottom_navigation_bar.h"
#include "home/rewards/reward_controller.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

constexpr const char* kCommonMonsters[] = {"Sorvella/DrossikMan_1", "Sorvella/DrossikMan_2", "Sorvella/DrossikMan_3"};
constexpr int kCopiesOfEach = 10;
constexpr float kHeroShare = 10, kMonsterShare = 3, kDone = 100;
// 10 for the hero plus 3 monsters × 10 copies × 3 makes 100. A new monster or another copy count
// needs new shares; a sum below 100 would leave the bar waiting forever.
static_assert(kHeroShare + std::size(kCommonMonsters) * kCopiesOfEach * kMonsterShare == kDone);

}  // namespace

void LoadingPanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("fillImage", fillImage);
}

void LoadingPanel::OnInit() { startTime = Time::Now(); }

void LoadingPanel::OnShow(const PanelArgs&) { Launch(*this, WarmPools()); }

void LoadingPanel::OnFirstFrame() {
  ABTestController::InitGroup();
  AudioManager::SetCategoryVolume(kEffectCategory, LocalData::GetIsEffectEnable() ? 1 : 0);
  AudioManager::SetCategoryVolume(kBgmCategory, LocalData::GetIsBgmEnable() ? 1 : 0);
  AudioManager::PlayMusic(AudioName::首页Bgm);
}

Routine LoadingPanel::WarmPools() {
  const GameManager& director = GameManager::Instance();
  PoolManager& pools = PoolManager::Instance();

  const Handle<Object> hero = pools.Spawn(RequiredHero(LocalData::MergeLevel()));
  hero->SetParent(director.heroRoot);
  co_await NextFrame();
  finalProgress = kHeroShare / 2;
  pools.Despawn(*hero);
  co_await NextFrame();
  finalProgress = kHeroShare;

  for (const char* name : kCommonMonsters) {
    const TemplatePtr monster = RequiredMonster(name);
    for (int copy = 0; copy < kCopiesOfEach; ++copy) {
      // Copies stay out until all ten exist. Handing each back at once would let the next spawn
      // reuse it, and the pool would end up with a single object.
      pools.Spawn(monster)->SetParent(director.monsterRoot);
      co_await NextFrame();
      finalProgress += kMonsterShare;
    }
    pools.DeactivatePool(monster);
  }
}

void LoadingPanel::OnFrame() {
  if (!loading) return;
  // If the warm-up sets the target back below the bar, the bar waits: at 12 with a target of 10,
  // it stands until the target passes 12.
  if (finalProgress > currentProgress) {
    fillImage->fillAmount = ++currentProgress / kDone;
  } else if (finalProgress >= kDone) {
    // Cleared before Finish, so later frames return early and cannot run it again.
    loading = false;
    Finish();
  }
}

void LoadingPanel::Finish() {
  // Lost rewards are restored ahead of the backup at the end, so the copy is taken after that
  // work.
  RewardController::RestoreLostRewardDatas();
  BottomNavigationBar::Instance().InitUI();
  AdsController::ShowBanner();
  AnalyticsController::UploadLoadingOverEvent(static_cast<float>(Time::Now() - startTime));
  GameManager::Instance().GoToHome();
  Close();
  SetStarting(false);
  Prefs::TakeBackup();  // This start went well, so its save is the one to go back to.
}

}  // namespace tg
