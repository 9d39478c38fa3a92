#include "engine/bridge/url_opener.h"

#include <algorithm>

#include "engine/run/run_local.h"

namespace tg {

bool OpenUrl(const std::string& url) {
  UrlOpener* opener = Provided<UrlOpener>();
  return opener && IsWebAddress(url) && opener->Open(url);
}

bool IsWebAddress(std::string_view url) {
  const auto hasScheme = [&](std::string_view scheme) { return url.starts_with(scheme) && url.size() > scheme.size(); };
  return (hasScheme("http://") || hasScheme("https://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace tg
