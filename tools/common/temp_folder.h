#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tg {

// An empty folder that is removed with all that was put into it.
struct TempFolder {
  TempFolder() {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempFolder(const TempFolder&) = delete;

  std::string path = std::filesystem::temp_directory_path() / "tinguard-XXXXXX";
};

}  // namespace tg
