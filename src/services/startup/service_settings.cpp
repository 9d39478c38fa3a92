/*
 * Allows contact with a server only if it has an address and the run, not merely the settings, has
 * a ProjectId.
 */
#include "services/startup/service_settings.h"

#include "engine/run/log.h"

namespace tg {

bool ServiceSettings::MayContact(const std::string& server) {
  return !server.empty() && !SDKID::Current().ProjectId.empty();
}

void ServiceSettings::WarnOfServersWithoutProjectId() const {
  if (!SDKID::Current().ProjectId.empty()) return;
  // A privacy policy address alone raises no warning.
  if (servers.config.empty() && servers.events.empty() && servers.testEvents.empty()) return;
  Log::Warning("The servers are not contacted: the settings give them no ProjectId");
}

}  // namespace tg
