#pragma once

#include <string>
#include <string_view>

namespace tg {

// Shows an address in the system's browser. The platform provides it.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool Open(const std::string& url) = 0;
};

// False when nothing was opened: the address is no web address, or the run has no opener.
bool OpenUrl(const std::string& url);

// Whether it starts with http:// or https://, goes on, and holds no space or control character.
bool IsWebAddress(std::string_view url);

}  // namespace tg
