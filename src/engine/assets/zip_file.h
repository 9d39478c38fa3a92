#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct zip;

namespace tg {

// A zip file that is open for reading, from any thread. A missing file, a damaged one and an entry whose checksum is
// wrong all throw a ContentError that names the file.
class ZipFile {
 public:
  // The zip data begins `offset` bytes into the file.
  ZipFile(std::string path, std::uint64_t offset);
  ~ZipFile();

  const std::vector<std::string>& Names() const { return names; }
  std::string Read(const std::string& name) const;

 private:
  std::string path;
  std::vector<std::string> names;
  zip* handle = nullptr;
  mutable std::mutex reading;
};

using ZipEntries = std::map<std::string, std::string>;

// The same entries always give the same bytes. They are stored as they are, since the large ones are compressed
// already.
std::string BuildZip(const ZipEntries& entries);

}  // namespace tg
