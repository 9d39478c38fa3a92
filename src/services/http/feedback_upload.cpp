/*
 * Turns a feedback form into a signed POST to the event server. UploadFeedback picks the server by
 * run mode, has BodyOf build the JSON, signs it and passes it to NetworkController, which reports
 * through the callback. When the server may not be contacted, ReportNotSent takes over, so that
 * the caller still hears of a failure.
 */
#include "services/http/feedback_upload.h"

#include "core/values/time_utils.h"
#include "data/config/current_bundle_version.h"
#include "data/config/game_config.h"
#include "services/http/md5_utils.h"
#include "services/native/device_utils.h"
#include "services/startup/service_settings.h"

namespace tg {
namespace {

// Without a ProjectId the start-up has already said why.
Routine ReportNotSent(PostCallback callback, bool noServer) {
  if (noServer) Log::Warning("The feedback was not sent: no event server is set");
  // The wait keeps the callback from running inside the call to UploadFeedback, so a caller may
  // finish its own work first, as it does with a real request.
  co_await NextFrame();
  if (callback) callback(false, "");
}

// The server expects the four members sorted by key.
std::string BodyOf(const Feedback& feedback, const std::string& deviceId, const std::string& projectId) {
  // Params is an ordered list, so the members are sent as written here. Category 3 gives the type
  // "1-3".
  const Params eventInfo{{"projectChannel", DeviceUtils::GetProjectChannelSource()},
                         {"projectVersion", CurrentBundleVersion::version()},
                         {"type", fmt::format("1-{}", feedback.category)},
                         {"email", feedback.contacts},
                         {"content", feedback.text}};
  // The doubled braces print as single ones. ToJson and JsonString return finished JSON, quotes
  // included, so the pattern adds none.
  return fmt::format(R"({{"device":{},"deviceNum":{},"eventInfo":{},"projectId":{}}})",
                     ToJson(DeviceUtils::GetDeviceData()), JsonString(deviceId), ToJson(eventInfo),
                     JsonString(projectId));
}

}  // namespace

void UploadFeedback(const Lifetime& owner, const Feedback& feedback, PostCallback callback) {
  const ServiceSettings::Servers& servers = ServiceSettings::Current().servers;
  const std::string& server = GameConfig::Instance().runMode == RunMode::Release ? servers.events : servers.testEvents;
  if (!ServiceSettings::MayContact(server)) return Launch(owner, ReportNotSent(std::move(callback), server.empty()));

  const std::string& projectId = SDKID::Current().ProjectId;
  const std::string deviceId = DeviceUtils::GetDeviceId();
  const std::string body = BodyOf(feedback, deviceId, projectId);
  // Read once and kept, because the same time goes into the signature, the address and a header,
  // and these must agree.
  const std::string time = TimeUtils::GetUTCTime();
  // The signature covers the exact bytes of the body, so the text that is signed must be the one
  // that is posted, not a second rendering.
  const std::string signature = MD5Utils::GetMD5Hash(fmt::format("{}:{}:{}:{}", projectId, deviceId, time, body));
  NetworkController::PostRequest(owner, JoinUrl(server, "/api/tevra/event/v1/submit?requestTime=" + time), body,
                                 {{"apiSign", signature}, {"requestTime", time}}, std::move(callback));
}

}  // namespace tg
