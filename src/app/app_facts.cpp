/*
 * Connects the data layer's GameFacts to the live game, so that lower code can ask about levels
 * and state without knowing the director, the merge board or the services. Each override forwards
 * to one of those.
 */
#include "app/app_facts.h"

#include "battle/director/game_manager.h"
#include "home/board/merge_manager.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/native/native_controller.h"
#include "services/sdk_local_data.h"

namespace tg {

std::vector<int> AppFacts::SlotLevels() const { return MergeManager::Instance().SlotLevels(); }

// The services start before the director, and must not bring one into being by asking.
int AppFacts::CurrentLevel() const {
  // Existing gives null while there is no director; the base class then supplies the answer, as it
  // does for the state below.
  const GameManager* director = GameManager::Existing();
  return director ? director->level : GameFacts::CurrentLevel();
}

int AppFacts::CurrentState() const {
  const GameManager* director = GameManager::Existing();
  return director ? static_cast<int>(director->state) : GameFacts::CurrentState();
}

// The flag is read from the saved data at the moment of the call, so this must be called again
// after it changes.
void AppFacts::PassOnNoAdsFlag() { NativeController::SetIsRemovedSpAd(SDKLocalData::IsRemovedAds()); }

void AppFacts::StartAds() { AdsController::Init(); }

void AppFacts::ReportABTestGroup(const std::string& group) { AnalyticsController::SetABTest1GroupProperty(group); }

}  // namespace tg
