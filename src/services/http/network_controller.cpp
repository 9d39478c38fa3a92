/*
 * Sends GET and POST requests, repeats failed ones and tidies the replies. Both go through
 * Exchange, which makes its attempts one after another and yields the unescaped reply or an empty
 * text. A GET hands that text to whoever awaits it; a POST goes on to PostAndReport, which reads
 * the envelope to judge success and then calls back.
 */
#include "services/http/network_controller.h"

#include <nlohmann/json.hpp>

#include "core/values/saturate.h"
#include "engine/run/log.h"
#include "services/startup/sdk_id.h"

namespace tg {
namespace {

using Json = nlohmann::json;

constexpr int kOk = 200;

// Status 0 comes without a code to show, so its message points to the network instead.
void LogFailedGet(int status) {
  status != 0 ? Log::Error("请求配置失败，responseCode:{}", status) : Log::Error("请求配置失败，请检查网络！");
}

void LogFailedPost(int status) { Log::Error("post request error,result:{}", status); }

// The reply's text, or the empty text when every attempt has failed.
Task<std::string> Exchange(WebRequest request, void (*logFailure)(int status)) {
  // A copy, so changing the settings while a request is under way does not affect it.
  const NetworkController::Limits limits = NetworkController::Settings();
  request.timeout = limits.defaultTimeout;
  request.headers.emplace(request.headers.begin(), "Content-Type", "application/json;charset=utf-8");
  // With a count of 2, a failed request is repeated once; with 0, nothing is sent and the reply is
  // empty.
  for (int attempt = 0; attempt < limits.defaultTryCount; ++attempt) {
    const WebReply reply = co_await SendWebRequest(request);
    if (reply.status == kOk) co_return UnescapeUnicode(reply.body);
    logFailure(reply.status);
  }
  co_return "";
}

// Whatever cannot be read, the empty text of a failed Exchange included, gives code 0, which never
// equals kOk. A missing code is 0 too, while one that is not a number throws and ends in the
// handler.
RequestCallbackData ReadEnvelope(const std::string& reply) {
  try {
    const Json json = Json::parse(reply);
    // `data` may be an object or null in a valid reply; such a member reads as empty instead of
    // throwing.
    const auto text = [&](const char* key) -> std::string {
      return json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : "";
    };
    return {text("data"), SaturateReal(json.value("code", 0.0)), text("message")};
  } catch (const Json::exception& error) {
    Log::Warning("JsonMapper error: {}", SDKID::Redact(error.what()));
    return {};
  }
}

Routine PostAndReport(LifeId owner, WebRequest request, PostCallback callback) {
  const std::string reply = co_await Exchange(request, &LogFailedPost);
  const bool success = ReadEnvelope(reply).code == kOk;
  // A server may echo the request, which holds the project id.
  if (!success) Log::Error("post error,url:{},res:{}", SDKID::Redact(request.url), SDKID::Redact(reply));
  // Asked only now, because the owner may have gone during the attempts. The reply is passed on
  // after a failure as well.
  if (callback && owner.Alive()) callback(success, reply);
}

// The character that these escapes spell, unless they spell none or JSON cannot hold it unescaped.
std::optional<std::string> Spelled(std::string_view escapes) {
  // In quotes the escapes are a JSON text, so the parser does the decoding and joins the halves of
  // a pair. Half a pair on its own does not parse and yields nothing.
  const Json json = Json::parse(fmt::format("\"{}\"", escapes), nullptr, false);
  if (!json.is_string()) return std::nullopt;
  const std::string character = json;
  const unsigned char first = character.front();
  if (first < ' ' || first == '"' || first == '\\') return std::nullopt;
  return character;
}

}  // namespace

Task<std::string> NetworkController::Get(std::string url) { return Exchange({.url = std::move(url)}, &LogFailedGet); }

void NetworkController::Post(const Lifetime& owner, std::string url, std::string body, WebHeaders headers,
                             PostCallback callback) {
  WebRequest request{std::move(url), std::move(body), std::move(headers)};
  // The routine gets only the owner's LifeId, since it may run on after the owner has gone.
  Launch(WholeRun(), PostAndReport(owner.Life(), std::move(request), std::move(callback)));
}

std::string JoinUrl(std::string_view base, std::string_view path) {
  while (base.ends_with('/')) base.remove_suffix(1);
  return fmt::format("{}{}", base, path);
}

std::string UnescapeUnicode(std::string_view text) {
  // A backslash, the u and four hexadecimal digits.
  constexpr std::size_t kEscape = 6;
  std::string result;
  while (!text.empty()) {
    std::size_t length = text.front() == '\\' ? 2 : 1;
    std::optional<std::string> character;
    if (text.starts_with("\\u") && text.size() >= kEscape) {
      // D800 to DBFF is the first half of a pair.
      const bool pair = std::string_view("dD").find(text[2]) != text.npos && text[3] >= '8';
      const std::size_t escapes = pair ? 2 * kEscape : kEscape;
      character = Spelled(text.substr(0, escapes));
      if (character) length = escapes;
    }
    result += character ? *character : text.substr(0, length);
    // A lone backslash at the end has length 2 but only one character left, and remove_prefix must
    // not go past the end.
    text.remove_prefix(std::min(length, text.size()));
  }
  return result;
}

}  // namespace tg
