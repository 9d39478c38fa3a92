#include "engine/base/files.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/value.h"

namespace tg {

std::string ReadFile(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) throw ContentError(path + ": " + error.message());
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw ContentError(path + ": " + std::strerror(errno));
  }
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  const std::string draft = path + ".part";
  std::filesystem::remove(draft, error);  // Opening a pipe left in its place would wait for a reader, for good.
  if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
    throw ContentError(path + ": " + std::strerror(errno));
  }
  std::filesystem::rename(draft, path, error);
  if (error) throw ContentError(path + ": " + error.message());
}

bool LeadsOutside(std::string_view name) {
  std::string steps = "/" + std::string(name) + "/";
  std::ranges::replace(steps, '\\', '/');
  return steps.starts_with("//") || steps.find("/../") != std::string::npos || steps.find('\0') != std::string::npos;
}

}  // namespace tg
