/*
 * Locks the folder through a descriptor of the folder itself, notes each name it hands out, and
 * can delete the files whose names were not asked for.
 */
#include "cache.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "sources.h"

namespace tg {

Cache::Cache(std::string path) : folder(std::move(path)) {
  std::filesystem::create_directories(folder);
  lock = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
  // Waits while another process holds the lock. If the folder did not open, this fails too, so one
  // test covers both.
  if (flock(lock, LOCK_EX) != 0) throw ContentError(folder + ": cannot be locked");
}

Cache::~Cache() { close(lock); }

std::string Cache::PathFor(const std::string& input, const std::string& extension) {
  const std::string name = fmt::format("{:016x}{}", std::hash<std::string>()(input), extension);
  used.insert(name);
  return folder + "/" + name;
}

// Call it after the last PathFor, or files still wanted are deleted.
void Cache::Prune() const {
  for (const SourceFile& file : ListFiles(folder, "")) {
    if (!used.contains(file.name)) std::filesystem::remove(file.path);
  }
}

}  // namespace tg
