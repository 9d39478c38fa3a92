#pragma once

#include <string>

#include "core/values/game_utils.h"
#include "data/enums.h"
#include "engine/run/run_local.h"

namespace tg {

// The game's tuning numbers. Those that are functions belong to the run and can be assigned to:
// GameConstant::ScreenWidth() = 1080. Times are in seconds and lengths in world units unless they say otherwise.
class GameConstant {
 public:
  // The start-up step. It must run before the scene is made.
  static void SetDefaultValue();
  static void LoadSetting() { SetDefaultCulture(); }
  static void SetDefaultCulture();
  // Whether a video is first offered in a popup, or plays at once.
  static constexpr bool HaveRewardAdWindow() { return false; }

  // Numbers are read and written the same way whatever the device's language.
  static constexpr const char* localCultureInfo = "C";

  // From the global table, at start-up.
  static int& DefaultCoinCount() { return Current().defaultCoinCount; }
  static int& DefaultDiamondCount() { return Current().defaultDiamondCount; }
  static int& DefaultProp1Count() { return Current().defaultPropCounts[0]; }
  static int& DefaultProp2Count() { return Current().defaultPropCounts[1]; }
  static int& DefaultProp3Count() { return Current().defaultPropCounts[2]; }
  static int& DefaultProp4Count() { return Current().defaultPropCounts[3]; }
  static std::string& DefaultStageData() { return Current().defaultStageData; }  // A new player's board.
  static int& MaxMergeLevel() { return Current().maxMergeLevel; }
  static int& MaxGameLevel() { return Current().maxGameLevel; }
  static int& AirDropRefreshTime() { return Current().airDropRefreshTime; }

  // From the director, when it fits the view to the screen.
  static float& ScreenWidth() { return Current().screenWidth; }  // In canvas pixels, like the height.
  static float& ScreenHeight() { return Current().screenHeight; }
  static float& GameScreenWidth() { return Current().gameScreenWidth; }
  static float& MonsterBornMaxX() { return Current().monsterBornMaxX; }  // Scales a spawn point's x.
  static float& BulletRecycleMaxX() { return Current().bulletRecycleMaxX; }

  // Home.
  static constexpr int DiamondCountByAds = 500;
  static constexpr int DiamondCostByProp = 200;
  static constexpr int SlotCount = 12;
  static constexpr int MaxAirDropProbability = 3;  // The chance of a drop is the director's counter over this.
  static constexpr int FloatingWordInterval = 5;
  static constexpr int TimePackageOpenTime = 10;  // Minutes.
  static constexpr int SpeedUpRewardTime = 200;
  static constexpr float HomeTipHealToHpRatio = 0.8f;

  // The stage.
  static constexpr float PanelTranslateTime = 0.5f;
  static constexpr float GuardBarMoveTime = 0.5f;
  static constexpr float PlayerMoveTime = 3;
  static constexpr float MonsterDropHeight = 20;  // Scales a spawn point's z.
  static constexpr float MonsterBornMaxY = 8;
  static constexpr float MonsterBornMinY = -2;

  // The fight.
  static constexpr float HeroHpRatio = 3;  // Times the level's base health.
  static constexpr float MinDamageRatio = GameUtils::MinDamageRatio;
  static constexpr float MaxDamageRatio = GameUtils::MaxDamageRatio;
  static constexpr float CritDamageRatio = 1.5f;
  static constexpr float EnergyCostTime = 4;  // To drain a full bar.
  static constexpr float EnergyAddTime = 2;   // To refill an empty one.
  static constexpr float MaxEnergy = 100;
  static constexpr int EnergyBatteryTime = 8;
  static constexpr float DeathBackToHomeHpRatio = 0.3f;  // Also where the heal bubble shows in battle.
  static constexpr int HealCount = 10;                   // Ticks of one medical bag.
  static constexpr float SingleHealTime = 0.5f;
  static constexpr int TipBombMonsterCount = 13;

 private:
  struct OfRun {
    int defaultCoinCount = 0, defaultDiamondCount = 0, defaultPropCounts[4] = {};
    std::string defaultStageData = "0,0,0,0,0,0,0,0,0,0,0,0";
    int maxMergeLevel = 0, maxGameLevel = 0, airDropRefreshTime = 0;
    float screenWidth = 0, screenHeight = 0, gameScreenWidth = 0, monsterBornMaxX = 10, bulletRecycleMaxX = 12;
  };
  static OfRun& Current() { return RunLocal<OfRun>(); }
};

}  // namespace tg
