/*
 * Fetches remote settings and applies the one that concerns ads. OnCreate builds the address, the
 * first frame launches Fetch, and AnalysisCommonConfig turns the reply into entries. If that
 * succeeds, Apply reads the interstitial switch from them; if not, the switch is turned on.
 * Analytics hears of the outcome either way.
 */
#include "services/http/online_config.h"

#include <nlohmann/json.hpp>

#include "data/config/current_bundle_version.h"
#include "engine/base/parsing.h"
#include "engine/run/log.h"
#include "engine/web/web_request.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/http/network_controller.h"
#include "services/startup/service_settings.h"

namespace tg {

using Json = nlohmann::json;

void OnLineConfig::OnCreate() {
  const std::string& server = ServiceSettings::Current().servers.config;
  // The address then stays empty, and Fetch goes down its failure path without a request.
  if (!ServiceSettings::MayContact(server)) return;
  url = JoinUrl(server, fmt::format("/api/tevra/game/config/v1/{}/{}/prefix",
                                    EscapeUrlPiece(SDKID::Current().ProjectId), CurrentBundleVersion::version()));
  Log::Info("获取在线配置（ 正式服）");
}

void OnLineConfig::OnFirstFrame() { Launch(*this, Fetch()); }

Routine OnLineConfig::Fetch() {
  std::string text;
  if (!url.empty()) text = co_await NetworkController::Get(url);
  const bool success = AnalysisCommonConfig(text);
  AnalyticsController::UploadOnLineConfig(success);
  if (success) {
    Log::Info("获取在线配置成功！");
    Apply();
  } else {
    Log::Info("<color=#ff8e1cff>{}</color>", "获取在线配置失败，使用本地配置！");
    AdsController::SetInsertAdSwitch(true);
  }
}

bool OnLineConfig::AnalysisCommonConfig(const std::string& text) {
  // Text that does not parse gives a discarded value instead of an exception. `contains` is false
  // for it, as for anything but an object, so an empty reply ends here.
  const Json reply = Json::parse(text, nullptr, false);
  if (!reply.contains("code")) return false;

  const Json& code = reply["code"];
  // The code may be the number 200 or the text "200"; both compare equal below. An object or array
  // is reduced to the name of its type, which keeps its content out of the log.
  const std::string codeText = code.is_string()      ? code.get<std::string>()
                               : code.is_primitive() ? code.dump()
                                                     : code.type_name();
  if (codeText != "200") {
    Log::Error("配置获取失败，错误码：{}", SDKID::Redact(codeText));
    return false;
  }
  try {
    std::vector<CommonConfigData> entries;
    // A missing `data`, one that is not an array, or a single entry with a value that is not a
    // string throws, so one bad entry rejects the whole reply.
    for (const Json& entry : reply.at("data").get_ref<const Json::array_t&>()) {
      entries.push_back({entry.value("configKey", ""), entry.value("configValue", "")});
    }
    // Stored only once all entries are read, so a failure leaves the earlier list untouched.
    commonConfigDatas = std::move(entries);
    return true;
  } catch (const Json::exception&) {
    Log::Error("配置解析失败，请检查配置格式");
    return false;
  }
}

void OnLineConfig::Apply() const {
  for (const auto& [key, value] : commonConfigDatas) {
    if (key != "interstitial_ad_switch") continue;
    // 1 turns the ads on and other numbers turn them off; a value that is no number changes
    // nothing. If the key comes twice, the last number wins.
    if (const std::optional<int> number = ParseNumber<int>(value)) AdsController::SetInsertAdSwitch(*number == 1);
  }
}

}  // namespace tg
