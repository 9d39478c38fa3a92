#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routines/routine.h"

namespace tg {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebRequest {
  std::string url;
  std::optional<std::string> body;  // With one it is a POST, without one a GET.
  WebHeaders headers;
  float timeout = 5;  // Seconds of wall-clock time for the whole exchange.
};

struct WebReply {
  static constexpr std::size_t kMaxBytes = 1 << 20;

  int status = 0;  // 0 when no whole answer came: refused, timed out, cut short or longer than kMaxBytes.
  std::string body;
};

// Sends a request and resumes in a later frame with the reply. It never blocks a frame or the end of the run, speaks
// only http and verified https, and follows no redirect. Ending the routine that awaits it drops the request.
Task<WebReply> SendWebRequest(WebRequest request);

bool AnyWebRequestUnderWay();

// Percent-encodes a text, so that it stays one piece of an address whatever it holds.
std::string EscapeUrlPiece(std::string_view text);

}  // namespace tg
