#pragma once

#include "engine/bridge/url_opener.h"

namespace tg {

// Hands a web address or a file of the game's content, and nothing else, to the desktop's opener as its one argument.
// No shell is involved, and the game does not wait for the browser.
class DesktopUrlOpener final : public UrlOpener {
 public:
  explicit DesktopUrlOpener(std::string program = "xdg-open") : program(std::move(program)) {}

  bool Open(const std::string& url) override;

 private:
  std::string program;
};

}  // namespace tg
