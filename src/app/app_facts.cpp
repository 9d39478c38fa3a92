#include "app/app_facts.h"

#include "battle/director/game_manager.h"
#include "home/board/merge_manager.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/native/native_controller.h"
#include "services/sdk_local_data.h"

namespace tg {

int AppFacts::CurrentLevel() const { return GameManager::Instance().level; }

std::vector<int> AppFacts::SlotLevels() const { return MergeManager::Instance().SlotLevels(); }

void AppFacts::PassOnNoAdsFlag() { NativeController::SetIsRemovedSpAd(SDKLocalData::IsRemovedAds()); }

void AppFacts::StartAds() { AdsController::Init(); }

void AppFacts::ReportABTestGroup(const std::string& group) { AnalyticsController::SetABTest1GroupProperty(group); }

}  // namespace tg
