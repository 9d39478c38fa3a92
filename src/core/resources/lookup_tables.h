#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/zip_file.h"

namespace tg::ResourceFramework {

// The three tables of "manifest.ab" as bytes. Counts and ids take 16 bits, and an id is a position in `paths`.
struct PackedLookupTables {
  std::string paths;         // A count, then the asset paths.
  std::string archives;      // A count, then for each archive its name, a count and the ids of its assets.
  std::string dependencies;  // A count, then for each asset a count, its own id and those of what it needs.

  ZipEntries Entries() const;  // As "manifest.ab" holds them.
};

// What they say, by asset path.
struct LookupTables {
  // Throws a ContentError for an unknown id, an asset that is listed twice, or a table that ends early.
  static LookupTables Unpack(const PackedLookupTables& packed);
  // From the file of "manifest.ab". Throws a ContentError that names it when it is damaged or lacks a table.
  static LookupTables Read(const std::string& file, std::uint64_t offset);
  PackedLookupTables Pack() const;

  std::map<std::string, std::string> archiveOf;
  std::map<std::string, std::vector<std::string>> dependenciesOf;
};

}  // namespace tg::ResourceFramework
