#pragma once

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/packed_asset.h"

namespace tg {

// "atlas/Hero/Hero01" is "atlas_hero_hero01.ab".
inline std::string ArchiveName(std::string group) {
  for (char& c : group) c = c == '/' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return group + ".ab";
}

// One asset on its way into an archive.
struct CatalogEntry {
  std::string packed;
  std::string archive;  // Empty for one that only the built-in resources hold.
  std::string where;    // Its source, for messages.
  std::vector<std::string> needs;
  bool builtin = archive.empty();  // With an archive as well, that holds a link to it.

  AssetKind Kind() const { return static_cast<AssetKind>(packed.front()); }
};

// Everything that is packed, by path.
struct Catalog : std::map<std::string, CatalogEntry> {
  void Add(const std::string& path, const CatalogEntry& entry) {
    const auto [first, added] = emplace(path, entry);
    if (!added) throw ContentError(entry.where + ": '" + path + "' is already made by " + first->second.where);
  }
};

}  // namespace tg
