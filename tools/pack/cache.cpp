#include "cache.h"

#include <fmt/core.h>

#include <filesystem>

#include "sources.h"

namespace tg {

Cache::Cache(std::string path) : folder(std::move(path)) { std::filesystem::create_directories(folder); }

std::string Cache::PathFor(const std::string& input, const std::string& extension) {
  const std::string name = fmt::format("{:016x}{}", std::hash<std::string>()(input), extension);
  used.insert(name);
  return folder + "/" + name;
}

void Cache::Prune() const {
  for (const SourceFile& file : ListFiles(folder, "")) {
    if (!used.contains(file.name)) std::filesystem::remove(file.path);
  }
}

}  // namespace tg
