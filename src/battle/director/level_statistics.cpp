/*
 * Stamps the start of home, level and wave, and reports the differences together with the counts
 * in tally. The director calls it as play goes on, at home too, and StartLevel clears the tally so
 * that props used at home don't count for the level.
 */
#include "battle/director/level_statistics.h"

#include "battle/director/game_manager.h"
#include "data/local_data.h"
#include "engine/run/time.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

// Fractions are cut before the stamps are subtracted, so from 9.9 to 12.1 counts as 3 seconds.
int RealSeconds() { return static_cast<int>(Time::RealNow()); }

}  // namespace

void LevelStatistics::EnterHome() { homeStartTime = RealSeconds(); }

void LevelStatistics::StartLevel() {
  AnalyticsController::UploadLevelStartEvent(director.level, director.mergeLevel, RealSeconds() - homeStartTime);
  gameStartTime = RealSeconds();
  tally = {};
}

void LevelStatistics::StartWave() { waveStartTime = RealSeconds(); }

void LevelStatistics::MeasureSpeedUp() {
  // Summed as a float and cut to whole seconds only in Report, since a single frame would be cut
  // to 0.
  if (director.isAttackSpeedUp()) tally.speedUpTime += Time::RealDelta();
}

void LevelStatistics::CountProp(PropType type) {
  if (type == PropType::炸弹) ++tally.prop1Count;
  if (type == PropType::医疗包) ++tally.prop2Count;
  if (type == PropType::能量电池) ++tally.prop3Count;
  if (type == PropType::击退波) ++tally.prop4Count;
}

void LevelStatistics::CountRevive() {
  ++tally.reviveCount;
  --tally.prop4Count;  // The repel wave that comes with it is not one that the player chose to use.
  AnalyticsController::UploadLevelReviveEvent(director.level, director.currentWave);
}

void LevelStatistics::ReportWave() const {
  // OnWaveOver calls this before NextWave raises currentWave, so number and duration belong to the
  // wave just won.
  AnalyticsController::UploadLevelProgressEvent(director.level, director.currentWave, RealSeconds() - waveStartTime);
}

void LevelStatistics::ReportFail() const { AnalyticsController::UploadLevelFailEvent(Report(), director.currentWave); }

void LevelStatistics::ReportWin() const {
  // Must be read before the next line saves the level as completed, or a first win would be
  // reported as a repeated one.
  const bool wonBefore = LocalData::GetLevelCompleted(director.level);
  LocalData::SetLevelCompleted(director.level);
  AnalyticsController::UploadLevelCompletedEvent(Report(), wonBefore ? "多次通过" : "一次通过");
}

LevelReport LevelStatistics::Report() const {
  return {.level = director.level,
          .mergeLevel = director.mergeLevel,
          .reviveCount = tally.reviveCount,
          .propUses = {tally.prop1Count, tally.prop2Count, tally.prop3Count, tally.prop4Count},
          .duration = RealSeconds() - gameStartTime,
          .speedUpTime = static_cast<int>(tally.speedUpTime)};
}

}  // namespace tg
