/*
 * Turns the lookup tables into three byte tables and back. Pack numbers the asset paths in map
 * order and writes those ids into the other two tables. Unpack therefore reads the paths first,
 * since the ids mean nothing without them. Read fetches the byte tables from an archive by the
 * names that Entries gives them, and passes them to Unpack.
 */
#include "core/resources/lookup_tables.h"

#include "core/resources/resource_manager.h"
#include "engine/assets/archive.h"
#include "engine/assets/builtin.h"
#include "engine/assets/packed_asset.h"
#include "engine/base/bytes.h"

namespace tg::ResourceFramework {

ZipEntries PackedLookupTables::Entries() const {
  return {{ResourceManager::RESOURCE_ASSET_NAME, PackBytes(AssetKind::Bytes, paths)},
          {ResourceManager::BUNDLE_ASSET_NAME, PackBytes(AssetKind::Bytes, archives)},
          {ResourceManager::DEPENDENCY_ASSET_NAME, PackBytes(AssetKind::Bytes, dependencies)}};
}

LookupTables LookupTables::Read(const std::string& file, std::uint64_t offset) {
  const std::shared_ptr<Archive> archive = Archive::Open(file, offset);
  const auto bytesOf = [&](const std::string& name) {
    // An entry of another kind casts to null, and so counts as lacking.
    const auto table = std::dynamic_pointer_cast<const BytesAsset>(archive->LoadAsset(name));
    if (!table) throw ContentError("ResourceManager.Initialize() " + file + " lacks " + name + ".");
    return table->bytes;
  };
  return Unpack({bytesOf(ResourceManager::RESOURCE_ASSET_NAME), bytesOf(ResourceManager::BUNDLE_ASSET_NAME),
                 bytesOf(ResourceManager::DEPENDENCY_ASSET_NAME)});
}

LookupTables LookupTables::Unpack(const PackedLookupTables& packed) {
  ByteReader pathTable(packed.paths, ResourceManager::RESOURCE_ASSET_NAME);
  std::vector<std::string> paths(pathTable.U16());
  for (std::string& path : paths) path = pathTable.String();
  const auto readPath = [&](ByteReader& in) -> const std::string& {
    const std::size_t id = in.U16();
    // Ids come from the file and are checked before they index: with 3 paths, 0 to 2 pass and 3
    // fails.
    if (id >= paths.size()) in.Fail("no asset has the id " + std::to_string(id));
    return paths[id];
  };

  LookupTables tables;
  ByteReader archiveTable(packed.archives, ResourceManager::BUNDLE_ASSET_NAME);
  for (int records = archiveTable.U16(); records > 0; --records) {
    const std::string name = archiveTable.String();
    for (int count = archiveTable.U16(); count > 0; --count) {
      const std::string& path = readPath(archiveTable);
      // emplace reports false for a path that is already there, which keeps each asset in a single
      // archive.
      if (!tables.archiveOf.emplace(path, name).second) archiveTable.Fail("'" + path + "' is listed twice");
    }
  }

  ByteReader dependencyTable(packed.dependencies, ResourceManager::DEPENDENCY_ASSET_NAME);
  for (int records = dependencyTable.U16(); records > 0; --records) {
    const int count = dependencyTable.U16();
    const std::string& path = readPath(dependencyTable);
    // Has to come before the operator[] below, which creates the entry itself. An asset that needs
    // nothing still gets an empty list.
    if (tables.dependenciesOf.contains(path)) dependencyTable.Fail("'" + path + "' is listed twice");
    std::vector<std::string>& needed = tables.dependenciesOf[path];
    // The count includes the asset's own id, read above, so a count of 3 leaves two ids to read
    // here.
    for (int i = 1; i < count; ++i) needed.push_back(readPath(dependencyTable));
  }
  return tables;
}

PackedLookupTables LookupTables::Pack() const {
  ByteWriter pathTable, archiveTable, dependencyTable;
  std::map<std::string, std::size_t> ids;
  std::map<std::string, std::vector<std::size_t>> contents;
  pathTable.U16(archiveOf.size());
  for (const auto& [path, archive] : archiveOf) {
    // The size before the insertion is the id this path is about to get: 0 for the first, 1 for
    // the second. It matches the order in which the paths are written.
    contents[archive].push_back(ids.size());
    ids.emplace(path, ids.size());
    pathTable.String(path);
  }

  archiveTable.U16(contents.size());
  for (const auto& [archive, held] : contents) {
    archiveTable.String(archive);
    archiveTable.U16(held.size());
    for (const std::size_t id : held) archiveTable.U16(id);
  }

  dependencyTable.U16(dependenciesOf.size());
  for (const auto& [path, needed] : dependenciesOf) {
    dependencyTable.U16(needed.size() + 1);
    dependencyTable.U16(ids.at(path));
    // at throws std::out_of_range for a path without an id, so whatever is needed must itself be a
    // key of archiveOf.
    for (const std::string& other : needed) dependencyTable.U16(ids.at(other));
  }
  return {pathTable.bytes, archiveTable.bytes, dependencyTable.bytes};
}

}  // namespace tg::ResourceFramework
