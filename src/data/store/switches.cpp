/*
 * Keeps the two on/off switches and the A/B test group. The switches are saved as 0 or 1 and are
 * on until set otherwise, while the group is drawn at the first request and read back afterwards.
 */
#include "data/config/current_bundle_version.h"
#include "data/game_facts.h"
#include "data/local_data.h"
#include "data/store/keys.h"
#include "engine/prefs/prefs.h"
#include "engine/run/log.h"
#include "engine/run/random.h"
#include "engine/run/run_local.h"

namespace tg {
namespace {

std::string GroupKey() { return keys::ABTestGroup(CurrentBundleVersion::bunldeVersionCode()); }

}  // namespace

bool LocalData::GetIsEffectEnable() { return Prefs::GetInt(keys::kIsEffectEnable, 1) == 1; }
void LocalData::SetIsEffectEnable(bool on) { Prefs::SetInt(keys::kIsEffectEnable, on); }

bool LocalData::GetIsBgmEnable() { return Prefs::GetInt(keys::kIsBgmEnable, 1) == 1; }
void LocalData::SetIsBgmEnable(bool on) { Prefs::SetInt(keys::kIsBgmEnable, on); }

std::string LocalData::GetABTestGroup() {
  std::string group = Prefs::GetString(GroupKey());
  if (group.empty()) {
    // A draw of 0.49 gives A and one of 0.5 gives B. Saving it here keeps later calls from
    // drawing, and reporting, again.
    group = Random().Value() < 0.5f ? "A" : "B";
    SetABTestGroup(group);
    RunLocal<GameFacts>().ReportABTestGroup(group);
  }
  Log::Info("【AB测试】分组:{}", group);
  return group;
}

void LocalData::SetABTestGroup(std::string_view group) { Prefs::SetString(GroupKey(), group); }

}  // namespace tg
