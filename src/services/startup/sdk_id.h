#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tg {

// What the outside services know this game by. The values are the operator's secrets: never log one.
struct SDKIdSet {
  std::string ProjectId, BuglyId, AfDevKey, AfAppId, ParloId;
  std::string TpAppId, TpRewardVideoId, TpInsertId, TpBannerId, TpSpId, TpAdmobAppID;

  // Every field, with its name.
  using Field = std::pair<std::string_view, std::string SDKIdSet::*>;
  static const std::array<Field, 11>& Fields();
};

// The built-in sets hold placeholders that only the stand-ins accept. The settings start from the first.
SDKIdSet SDKID_Android_Overseas();
SDKIdSet SDKID_IOS_Overseas();
SDKIdSet SDKID_IOS_Chinese();

struct SDKLastPlatform {
  static constexpr std::string_view platform = "SDKID_Android_Overseas";
};

// The ids of this run, all empty until InitIDs takes them from the settings.
class SDKID {
 public:
  static void InitIDs();
  static const SDKIdSet& Current();

  // The text with every id and key in it starred out, for logging what a server or an SDK has said.
  static std::string Redact(std::string text);
};

}  // namespace tg
