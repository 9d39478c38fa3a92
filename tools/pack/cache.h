#pragma once

#include <set>
#include <string>

namespace tg {

// A folder of files that were slow to make, each named by a hash of all that went into it. Presets share it, and
// take turns: it is locked for as long as this object lives.
class Cache {
 public:
  explicit Cache(std::string folder);
  ~Cache();
  Cache(const Cache&) = delete;

  // Where the file made from `input` is, or should be put.
  std::string PathFor(const std::string& input, const std::string& extension);
  // Removes the files that this build has not asked for.
  void Prune() const;

 private:
  std::string folder;
  std::set<std::string> used;
  int lock = -1;
};

}  // namespace tg
