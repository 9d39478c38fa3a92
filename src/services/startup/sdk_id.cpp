/*
 * Holds the built-in id sets, copies the ids chosen by the settings into the run, and stars them
 * out of text meant for the log. The table of member pointers lets the iOS set and Redact loop
 * over the ids instead of naming each one.
 */
#include "services/startup/sdk_id.h"

#include "engine/run/run_local.h"
#include "services/startup/service_settings.h"

namespace tg {
namespace {

constexpr const char* kAttributionKey = "local-attribution-key";

// An empty secret must be skipped: an empty string is found at every position, so the loop would
// insert stars without end.
void StarOut(std::string& text, const std::string& secret) {
  constexpr std::string_view kStars = "***";
  if (secret.empty()) return;
  // The search goes on behind the stars just written, so a replacement is never searched again.
  // With the secret "abc", "abc,abc" becomes "***,***".
  for (std::size_t at = 0; (at = text.find(secret, at)) != std::string::npos; at += kStars.size()) {
    text.replace(at, secret.size(), kStars);
  }
}

}  // namespace

// A field left out of this table would get no iOS suffix and would not be starred out by Redact.
const std::array<SDKIdSet::Field, 11>& SDKIdSet::Fields() {
  static constexpr std::array<Field, 11> fields{{
      {"ProjectId", &SDKIdSet::ProjectId},
      {"BuglyId", &SDKIdSet::BuglyId},
      {"AfDevKey", &SDKIdSet::AfDevKey},
      {"AfAppId", &SDKIdSet::AfAppId},
      {"ParloId", &SDKIdSet::ParloId},
      {"TpAppId", &SDKIdSet::TpAppId},
      {"TpRewardVideoId", &SDKIdSet::TpRewardVideoId},
      {"TpInsertId", &SDKIdSet::TpInsertId},
      {"TpBannerId", &SDKIdSet::TpBannerId},
      {"TpSpId", &SDKIdSet::TpSpId},
      {"TpAdmobAppID", &SDKIdSet::TpAdmobAppID},
  }};
  return fields;
}

SDKIdSet SDKID_Android_Overseas() {
  return {.BuglyId = "local-crash-app",
          .AfDevKey = kAttributionKey,
          .ParloId = "local-publisher-app",
          .TpAppId = "local-mediation-app",
          .TpRewardVideoId = "local-rewarded",
          .TpInsertId = "local-interstitial",
          .TpBannerId = "local-banner",
          .TpSpId = "local-splash",
          .TpAdmobAppID = "local-network-app"};
}

SDKIdSet SDKID_IOS_Overseas() {
  SDKIdSet ids = SDKID_Android_Overseas();
  for (const auto& [name, field] : SDKIdSet::Fields()) {
    // "local-banner" becomes "local-banner-ios", while the attribution key is shared and empty ids
    // stay empty.
    if (field != &SDKIdSet::AfDevKey && !(ids.*field).empty()) ids.*field += "-ios";
  }
  // Set after the loop, which would otherwise add a second suffix.
  ids.AfAppId = "local-store-app-ios";
  return ids;
}

SDKIdSet SDKID_IOS_Chinese() { return {.AfDevKey = kAttributionKey}; }

// Takes a copy, so later changes to the settings reach the run only through another call.
void SDKID::InitIDs() { RunLocal<SDKIdSet>() = ServiceSettings::Current().ids; }

const SDKIdSet& SDKID::Current() { return RunLocal<SDKIdSet>(); }

std::string SDKID::Redact(std::string text) {
  for (const auto& [name, field] : SDKIdSet::Fields()) StarOut(text, Current().*field);
  // The revenue key lies outside the id set, so the loop above does not cover it.
  StarOut(text, ServiceSettings::Current().revenueAppKey);
  return text;
}

}  // namespace tg
