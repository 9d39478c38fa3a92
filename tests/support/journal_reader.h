#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace tg {

// Follows analytics.jsonl in a data folder, from its beginning.
class JournalReader {
 public:
  explicit JournalReader(const std::string& dataDir) : path(dataDir + "/analytics.jsonl") {}

  // The lines that have been written since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> lines;
    std::ifstream file(path);
    file.seekg(taken);
    for (std::string line; std::getline(file, line); taken += std::ssize(line) + 1) lines.push_back(line);
    return lines;
  }

  const std::string path;

 private:
  std::streamoff taken = 0;
};

}  // namespace tg
