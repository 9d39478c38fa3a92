/*
 * Proves the content folder whole before play. CheckContent first compares the files in the digest
 * list with their digests, then asks that the archives which lead to others are in that list, and
 * only then opens those to collect further names. Each name collected must be listed too, which
 * means that it has already passed the digest check. The order matters: a damaged manifest is
 * reported as damaged instead of being parsed.
 */
#include "app/content_check.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "core/resources/loader.h"
#include "core/resources/lookup_tables.h"
#include "core/resources/resource_manager.h"
#include "engine/assets/archive.h"
#include "engine/assets/builtin.h"
#include "engine/assets/content_digests.h"
#include "engine/base/files.h"
#include "engine/run/run.h"

namespace tg {
namespace {

using namespace ResourceFramework;

// Every archive that the manifest and the lookup tables of an intact folder can lead the game to.
std::set<std::string> ArchivesNamedIn(const std::string& folder) {
  std::set<std::string> names;
  for (const AssetPtr<Asset>& asset : Archive::Open(Loader::GetFileUrl(Loader::Platform))->LoadAllAssets()) {
    const auto manifest = std::dynamic_pointer_cast<const ArchiveManifest>(asset);
    if (!manifest) continue;
    for (const std::string& name : manifest->ArchiveNames()) {
      names.insert(name);
      // One level is enough for the archives that the manifest lists, since the loop adds the
      // direct dependencies of each of them in turn.
      for (const std::string& other : manifest->DirectDependencies(name)) names.insert(other);
    }
  }
  const std::string tables = Loader::GetFileUrl(ResourceManager::MANIFEST_BUNDLE);
  for (const auto& [path, archive] : LookupTables::Read(tables, Loader::kArchiveOffset).archiveOf)
    names.insert(archive);
  for (const std::string& name : names) {
    // Names come from file contents and are later joined to a folder, so one that leads out of it
    // is refused.
    if (LeadsOutside(name)) throw ContentError(fmt::format("{}: the archive '{}' is outside {}", tables, name, folder));
  }
  return names;
}

}  // namespace

void CheckContent() {
  const std::string& folder = Run::Current().Setup().contentDir;
  const std::string list = folder + kDigestList;
  const DigestsByName digests = ReadDigestList(list);
  for (const auto& [name, digest] : digests) {
    const std::string path = folder + "/" + name;
    // A folder or other special file under a listed name counts as missing, and is never handed to
    // the digest.
    if (!std::filesystem::is_regular_file(path))
      throw ContentError(fmt::format("{}: missing, though {} lists it", path, list));
    if (DigestOfFile(path) != digest)
      throw ContentError(fmt::format("{}: damaged: its digest is not the one in {}", path, list));
  }

  // Being in the list is sufficient here, because the loop above has already checked the listed
  // files on disk.
  const auto requireListed = [&](const std::string& name) {
    if (!digests.contains(name)) throw ContentError(fmt::format("{}/{}: missing from {}", folder, name, list));
  };
  // The first character is dropped to match the list, whose names are relative to the content
  // folder and are joined to it with a slash.
  const std::string archives = std::string(Loader::ArchiveFolder()).substr(1);
  // These say what the others are, and are read only once they are known to be intact.
  for (const std::string& name : {std::string(kBuiltinArchive).substr(1), archives + Loader::Platform,
                                  archives + ResourceManager::MANIFEST_BUNDLE})
    requireListed(name);
  for (const std::string& name : ArchivesNamedIn(folder)) requireListed(archives + name);
}

}  // namespace tg
