// The director's part in a level, from the start button to the win or the way out.

#include "battle/controls/shoot_button.h"
#include "battle/director/game_manager.h"
#include "battle/home_link.h"
#include "battle/panels/game_panel.h"
#include "battle/panels/win_panel.h"
#include "battle/stage/game_banner.h"
#include "battle/stage/guard_bar_root.h"
#include "battle/stage/map_view.h"
#include "battle/stage/virtual_lensor.h"
#include "battle/units/bullet.h"
#include "battle/units/hero.h"
#include "core/events/event_center.h"
#include "core/panels/ui_manager.h"
#include "core/resources/required.h"
#include "data/local_data.h"

namespace tg {
namespace {

constexpr int kTutorialLevel = 1;
constexpr int kTutorialBombs = 2;

}  // namespace

void GameManager::StartGame() {
  if (gamePanel) return;
  state = GameState::战斗;
  spawner.Stop();
  statistics.StartLevel();
  gamingCoins = 0;
  if (level == kTutorialLevel) LocalData::SetPropCount(PropType::炸弹, kTutorialBombs);
  gamePanel = Required(UIManager::Instance().OpenPanel<GamePanel>(), Template::PathOf("Panels/GamePanel"));
  gamePanel->InitWave(plan.totalWave, plan.haveBoss);
  Launch(levelLife, OpenLevel());
}

Routine GameManager::OpenLevel() {
  co_await guardBarRoot->Open();
  co_await Delay(500);
  gamePanel->bannerRoot->ShowBanner(plan.isRewardLevel ? GameBannerType::特殊事件 : GameBannerType::战斗开始);
  co_await NextWave();
}

Routine GameManager::NextWave() {
  spawner.Stop();
  ++currentWave;
  statistics.StartWave();
  hints.ResetTipBubble();
  gamePanel->shootButton->SetEnable(false);
  gamePanel->SetCurrentWave(currentWave);
  EventCenter::Broadcast(GameEvent::禁用道具);
  co_await PlayerMove();

  spawner.StartSpawnWaveMonsters(currentWave);
  if (plan.PansAt(currentWave)) co_await virtualLensor->LensorMove();

  // A new player meets the props through the bomb guide. A fallen hero gets them back with its revive.
  const bool knowsProps = home_link::BombGuideDone() || level > kTutorialLevel || currentWave > 2;
  if (knowsProps && player->IsAlive()) EventCenter::Broadcast(GameEvent::可用道具);
  gamePanel->shootButton->SetEnable(true);
  if (level == kTutorialLevel && currentWave == 1 && player->IsAlive()) home_link::ShowShootGuide(gamePanel->Self());
}

Routine GameManager::PlayerMove() {
  walking = true;
  player->Move();
  guardBarRoot->MoveBack();
  co_await map->Scroll();
  walking = false;
  player->Idle();
}

void GameManager::UpdateBattle() {
  statistics.MeasureSpeedUp();
  if (!spawner.spawnMonsterFlag) return;
  hints.CheckCrowd();
  spawner.UpdateSpawnMonster();
  if (spawner.WaveOver()) Launch(levelLife, OnWaveOver());
}

Routine GameManager::OnWaveOver() {
  // A wave that falls during its own pan must not have its controls unlocked in the middle of the next walk.
  virtualLensor->FinishMove();
  statistics.ReportWave();
  if (currentWave < plan.totalWave) {
    gamePanel->bannerRoot->ShowBanner(plan.BossComesAfter(currentWave) ? GameBannerType::Boss来袭
                                                                       : GameBannerType::区域清除);
    co_await NextWave();
    co_return;
  }
  state = GameState::关卡结算;
  statistics.ReportWin();
  co_await Delay(1000);
  if (!UIManager::Instance().OpenPanel<WinPanel>()) {
    // Without its panel the win still counts, and the way home is the only one left.
    WinPanel::RecordWin();
    GoToHome();
    co_return;
  }
  gamePanel->shootButton->SetEnable(false);
  player->Idle();
}

void GameManager::Revive() {
  statistics.CountRevive();
  player->Revive(true);
  if (walking) player->Move();
  // A goo that shoots over the fence can fell the hero at home, where there is no battle to go back to.
  if (!gamePanel) state = GameState::主界面;
}

void GameManager::UploadLevelFailEvent() const { statistics.ReportFail(); }

void GameManager::StopLevel() {
  levelLife.Renew();
  UIManager::Instance().ClosePanel<GamePanel>();
  gamePanel = nullptr;
  spawner.Stop();
  spawner.RecycleMonsters();
  // Their shots go with them, or one could fell the hero at home.
  for (Bullet* shot : effectRoot->GetAllInChildren<Bullet>()) {
    if (shot->type == BulletType::怪物子弹) shot->Recycle();
  }
  walking = false;
  map->Halt();
  virtualLensor->FinishMove();
}

}  // namespace tg
