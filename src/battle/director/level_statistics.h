#pragma once

#include "data/enums.h"

namespace tg {

class GameManager;
struct LevelReport;

// Keeps count of how a level is played and reports it. Its durations are real time, so they include pauses.
class LevelStatistics {
 public:
  explicit LevelStatistics(const GameManager& director) : director(director) {}

  void EnterHome();
  void StartLevel();
  void StartWave();
  void MeasureSpeedUp();
  void CountProp(PropType type);
  void CountRevive();

  void ReportWave() const;
  void ReportFail() const;
  // Also saves the level as completed.
  void ReportWin() const;

 private:
  struct Tally {
    int reviveCount = 0, prop1Count = 0, prop2Count = 0, prop3Count = 0, prop4Count = 0;
    float speedUpTime = 0;
  };

  LevelReport Report() const;

  const GameManager& director;
  Tally tally;
  int homeStartTime = 0, gameStartTime = 0, waveStartTime = 0;
};

}  // namespace tg
