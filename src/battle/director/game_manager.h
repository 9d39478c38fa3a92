#pragma once

#include <vector>

#include "battle/director/level_plan.h"
#include "battle/director/level_statistics.h"
#include "battle/director/prop_effects.h"
#include "battle/director/prop_hints.h"
#include "battle/director/talent_sums.h"
#include "battle/director/wave_spawner.h"
#include "core/singletons/mono_singleton.h"
#include "core/values/big_int.h"
#include "data/enums.h"
#include "engine/routines/routine.h"

namespace tg {

class FeedbackPlayer;
class GamePanel;
class GuardBarRoot;
class Hero;
class MapView;
class Monster;
class VirtualLensor;
struct LevelConfigExcelItem;

// The director: it knows whether the game is loading, at home, in a battle or settling one, and takes it from each to
// the next. The hero is its for the whole run, on the home page too. Spawning, props, hints and statistics are the
// work of the small classes beside it; the course of a level is in level_flow.cpp.
class GameManager final : public MonoSingleton<GameManager> {
 public:
  void Bind(Binder& bind) override;

  // Stops any level, loads the saved one and opens the home page.
  void GoToHome();
  // The home page tells when it is shown and when it leaves.
  void EnterHomePage();
  void ExitHomePage();
  // Replaces the hero by that of the saved merge level.
  void ChangeHomePlayer();
  void UpdateHeroTalentValue();

  void StartGame();
  // The caller lowers the saved count.
  void UseProp(PropType type);
  // Follows the repel wave that clears the ground for it.
  void Revive();
  void UploadLevelFailEvent() const;

  // The living, oldest first. It is a copy, so it may be walked while they die.
  std::vector<Monster*> GetMonsterList() const;
  bool IsGaming() const { return currentWave > 0; }
  void AddGamingCoin(const BigInt& amount) { gamingCoins += amount; }
  bool isAttackSpeedUp() const { return energy > 0 && shootButtonTouchDown; }

  Handle<VirtualLensor> virtualLensor;
  Handle<GuardBarRoot> guardBarRoot;
  Handle<MapView> map;
  Handle<Object> heroRoot, effectRoot;
  Handle<Object> monsterRoot;  // Holds the monsters on the field, the dying too, and nothing else.
  Handle<FeedbackPlayer> hurtFeedbacks, boomFeedbacks, waveFeedbacks;

  GameState state = GameState::加载;
  Handle<Hero> player;          // Null until the home page is first shown.
  Handle<GamePanel> gamePanel;  // Null outside a level.
  TalentAdditionValueData talentAdditionValueData;

  float energy = 100;
  float freeEnergyTime = 0;  // What is left of a battery, in seconds.
  bool shootButtonTouchDown = false;

  // What the home page must remember from one opening to the next.
  bool showOfflinePanelFlag = true, showSignPanelFlag = true;
  int airDropProbability = 1;

  // For trying out a level: the scene's `level` and `mergeLevel` are saved at start-up, and a win does not advance.
  bool useEditerLevel = false;
  int level = 1, mergeLevel = 1;
  const LevelConfigExcelItem* levelConfig = nullptr;
  int currentWave = 0;  // 0 before a level's first.
  BigInt gamingCoins;   // Picked up in this level.

 private:
  void OnCreate() override;
  void OnFrame() override;
  void CheckNetwork();
  void LoadLevel();
  void SpawnPlayer(bool newLevel);

  Routine OpenLevel();
  Routine NextWave();
  Routine PlayerMove();
  Routine OnWaveOver();
  void UpdateBattle();
  void StopLevel();

  LevelPlan plan;
  WaveSpawner spawner{*this};
  PropEffects props{*this};
  PropHints hints{*this};
  LevelStatistics statistics{*this};
  // Owns the routines of the running level, and is renewed when that is left, so none reaches the next.
  Lifetime levelLife;
  bool walking = false;
};

}  // namespace tg
