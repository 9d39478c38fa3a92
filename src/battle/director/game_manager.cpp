/*
 * Holds the state that the battle's helpers share and drives them from OnFrame, by game state.
 * GoToHome stops the running level before LoadLevel replaces the plan which that level's routines
 * read. The hero is spawned when the home page is first entered and from then on reused, or
 * replaced through the pool.
 */
#include "battle/director/game_manager.h"

#include <stdexcept>

#include "battle/home_link.h"
#include "battle/stage/guard_bar_root.h"
#include "battle/stage/map_view.h"
#include "battle/stage/virtual_lensor.h"
#include "battle/units/role_factory.h"
#include "core/pools/pool_manager.h"
#include "core/timer/timer.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/scene/binder.h"
#include "engine/widgets/feedback_player.h"
#include "services/native/device_utils.h"

namespace tg {
namespace {

constexpr Vec3 kHeroPosition{-6, 1, 0};

}  // namespace

void GameManager::Bind(Binder& bind) {
  bind.Field("virtualLensor", virtualLensor);
  bind.Field("guardBarRoot", guardBarRoot);
  bind.Field("map", map);
  bind.Field("heroRoot", heroRoot);
  bind.Field("monsterRoot", monsterRoot);
  bind.Field("effectRoot", effectRoot);
  bind.Field("hurtFeedbacks", hurtFeedbacks);
  bind.Field("boomFeedbacks", boomFeedbacks);
  bind.Field("waveFeedbacks", waveFeedbacks);
  bind.Field("useEditerLevel", useEditerLevel);
  bind.Field("level", level);
  bind.Field("mergeLevel", mergeLevel);
}

void GameManager::OnCreate() {
  Instance();  // From now on it is also Existing.
  if (useEditerLevel) {
    // Saving is enough, since LoadLevel and SpawnPlayer read both numbers back from LocalData.
    LocalData::SetGameLevel(level);
    LocalData::SetMergeLevel(mergeLevel);
  }
  virtualLensor->FitScreen();
  UpdateHeroTalentValue();
  home_link::OpenLoadingScreen();
  Timer::SetInterval(*this, 1, &GameManager::CheckNetwork);
}

void GameManager::CheckNetwork() { home_link::ShowOfflineNotice(!DeviceUtils::GetIsNetworkConnected()); }

void GameManager::OnFrame() {
  // UpdateProps dereferences player, so nothing below may run before the first hero is spawned.
  if (state == GameState::加载 || !player) return;
  if (state == GameState::战斗) {
    UpdateBattle();
  } else if (state == GameState::主界面) {
    spawner.CheckNeedSpawnHomeMonster(plan.homeMonsterList);
  }
  // Props and hints run in a battle, at home and while a level is settled. The props come first,
  // so the hints get this frame's Healing().
  props.UpdateProps();
  hints.UpdateTipBubble(props.Healing());
}

void GameManager::GoToHome() {
  state = GameState::主界面;
  StopLevel();
  statistics.EnterHome();
  LoadLevel();
  home_link::ShowFightPage();
}

void GameManager::LoadLevel() {
  level = LocalData::GameLevel();
  levelConfig = GlobalExcelData::GetLevelConfig(level);
  if (!levelConfig) throw std::runtime_error(fmt::format("level {} has no row", level));
  map->Load(levelConfig->MapName);
  guardBarRoot->Load(levelConfig->MapName);
  plan = LevelPlan::Of(*levelConfig);
  // IsGaming() is false again from here until NextWave counts up to 1.
  currentWave = 0;
}

void GameManager::EnterHomePage() {
  if (player) {
    // The hero is set up again in place, from the row of the mergeLevel that SpawnPlayer last
    // read.
    player->Init(*GlobalExcelData::GetHeroConfig(mergeLevel), false);
    player->Idle();
  } else {
    SpawnPlayer(false);
  }
  player->Self().SetActive(true);
  hints.ResetTipBubble();
  guardBarRoot->Close();
  spawner.spawnMonsterFlag = true;
}

void GameManager::ExitHomePage() {
  // In a battle the hero must stay on the field, so it is hidden only if the state is still home.
  // The monsters go in either case.
  if (state == GameState::主界面 && player) player->Self().SetActive(false);
  spawner.RecycleMonsters();
  spawner.spawnMonsterFlag = false;
}

void GameManager::ChangeHomePlayer() {
  if (player) PoolManager::Instance().Despawn(player->Self());
  SpawnPlayer(true);
}

void GameManager::SpawnPlayer(bool newLevel) {
  // The new merge level must be saved before this runs, as the member is overwritten from
  // LocalData.
  mergeLevel = LocalData::MergeLevel();
  player = &RoleFactory::SpawnHero(mergeLevel, *heroRoot, newLevel);
  player->Self().SetLocalPosition(kHeroPosition);
  player->Idle();
}

void GameManager::UpdateHeroTalentValue() { talentAdditionValueData = SumSavedTalents(); }

void GameManager::UseProp(PropType type) {
  LocalData::AddTaskProgressCountByType(TaskType::使用x次道具);
  statistics.CountProp(type);
  props.Use(type);
}

std::vector<Monster*> GameManager::GetMonsterList() const {
  std::vector<Monster*> living;
  living.reserve(monsterRoot->Children().size());
  for (const Object* child : monsterRoot->Children()) {
    // The root also holds dying monsters, so IsAlive decides and the child count is only an upper
    // bound for the reserve.
    Monster* monster = child->Get<Monster>();
    if (monster && monster->IsAlive()) living.push_back(monster);
  }
  return living;
}

}  // namespace tg
