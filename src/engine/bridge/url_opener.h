#pragma once

#include <string>
#include <string_view>

namespace tg {

// Shows an address in the system's browser. The platform provides it, and gives it only addresses that MayOpen.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool Open(const std::string& url) = 0;
};

// False when nothing was opened: the address may not be opened, or the run has no opener.
bool OpenUrl(const std::string& url);

// Whether it starts with http:// or https://, goes on, and holds no space or control character.
bool IsWebAddress(std::string_view url);

// The file:// address of a file of the run's content, such as "privacy/en.html".
std::string ContentFileAddress(std::string_view path);

// A web address, or the file:// address of a file that exists inside the run's content, named without "." or ".."
// and reached through no link that leads out of it.
bool MayOpen(std::string_view url);

}  // namespace tg
