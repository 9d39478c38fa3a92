#pragma once

#include <string>

namespace tg {

// What the outside services know this game by. The values are the operator's secrets: never log one.
struct SDKIdSet {
  std::string ProjectId, BuglyId, AfDevKey, AfAppId, ParloId;
  std::string TpAppId, TpRewardVideoId, TpInsertId, TpBannerId, TpSpId, TpAdmobAppID;
};

// The set that the game uses, unless the settings replace its fields: placeholders that only the stand-ins accept.
SDKIdSet SDKID_Android_Overseas();

// How this copy of the game is deployed. The app fills it from the settings file before the services start.
struct ServiceSettings {
  static ServiceSettings& Current();

  // Base addresses, such as "https://example.org". Nobody is contacted for one that is empty.
  struct Servers {
    std::string config, events, testEvents, privacyPolicy;
  };

  Servers servers;
  SDKIdSet ids = SDKID_Android_Overseas();
  std::string revenueAppId = "local", revenueAppKey = "local";
};

}  // namespace tg
