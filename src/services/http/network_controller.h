#pragma once

#include <functional>

#include "engine/run/run_local.h"
#include "engine/web/web_request.h"

namespace tg {

// The envelope of the reply to a POST.
struct RequestCallbackData {
  std::string data;
  int code = 0;
  std::string message;
};

using PostCallback = std::function<void(bool success, const std::string& reply)>;

// The game's HTTP client. A request that gets no status 200 is logged and tried again at once; when the attempts are
// over, the reply is the empty text. Nothing is thrown.
class NetworkController {
 public:
  struct Limits {
    float defaultTimeout = 5;  // Seconds for each attempt.
    int defaultTryCount = 2;
  };
  static Limits& Settings() { return RunLocal<Limits>(); }

  static Task<std::string> Get(std::string url);
  // Success needs the code 200 in the envelope as well. The request outlasts the owner, but the callback does not.
  static void Post(const Lifetime& owner, std::string url, std::string body, WebHeaders headers, PostCallback callback);
  static constexpr auto PostRequest = &Post;
};

// A server's base address, with or without a slash at its end, followed by a path that starts with one.
std::string JoinUrl(std::string_view base, std::string_view path);

// Turns \uXXXX into the character it stands for, except where JSON needs the escape. All else stays as it is.
std::string UnescapeUnicode(std::string_view text);

}  // namespace tg
