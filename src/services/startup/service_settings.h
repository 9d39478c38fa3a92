#pragma once

#include <string>

#include "engine/run/run_local.h"
#include "services/startup/sdk_id.h"

namespace tg {

// How this copy of the game is deployed. The app fills it from the settings file before the services start.
struct ServiceSettings {
  static ServiceSettings& Current() { return RunLocal<ServiceSettings>(); }

  // Base addresses, such as "https://example.org". Nobody is contacted for one that is empty.
  struct Servers {
    std::string config, events, testEvents, privacyPolicy;
  };

  // The servers know the game by the ProjectId of the run, so without one none of them is asked.
  static bool MayContact(const std::string& server);
  // Says, once the ids are in, that servers are set but will not be asked.
  void WarnOfServersWithoutProjectId() const;

  Servers servers;
  SDKIdSet ids = SDKID_Android_Overseas();
  std::string attributionHost;
  std::string revenueAppId = "local-revenue-app", revenueAppKey = "local-revenue-key";
};

}  // namespace tg
