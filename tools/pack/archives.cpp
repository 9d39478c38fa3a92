/*
 * Turns a catalog of packed assets into the files of the game's folder. The built-in flags are
 * first spread along the needs, and then each asset's bytes go to the built-in archive or to its
 * own. The lookup tables, and from them the manifest between archives, are derived from the same
 * flags, so the flags must be final before either step. Each file written is remembered, which
 * lets the last step tell stale files from current ones.
 */
#include "archives.h"

#include <filesystem>

#include "core/resources/loader.h"
#include "core/resources/lookup_tables.h"
#include "core/resources/resource_manager.h"
#include "engine/assets/builtin.h"
#include "engine/assets/content_digests.h"
#include "engine/assets/zip_file.h"
#include "engine/base/files.h"
#include "sources.h"

namespace tg {
namespace {

using namespace ResourceFramework;

constexpr std::string_view kArchivePrefix = "TINGUARD";
constexpr const char* kPrivacyNotes = "/privacy";
// The loader skips a fixed number of bytes before the zip, so the prefix must be exactly that
// long.
static_assert(kArchivePrefix.size() == Loader::kArchiveOffset);

void BuildInWhatIsNeeded(const CatalogEntry& entry, Catalog& catalog) {
  for (const std::string& path : entry.needs) {
    CatalogEntry& needed = catalog.at(path);
    // The flag is set before going deeper, so assets that need each other do not recurse for ever,
    // and none is entered twice from here. A need that the catalog lacks makes at() throw.
    if (!std::exchange(needed.builtin, true)) BuildInWhatIsNeeded(needed, catalog);
  }
}

LookupTables TablesOf(const Catalog& catalog) {
  LookupTables tables;
  for (const auto& [path, entry] : catalog) {
    if (entry.archive.empty()) continue;
    tables.archiveOf[path] = entry.archive;
    for (const std::string& needed : entry.needs) {
      // Needs that are built in are left out, as no other archive has to be opened for them.
      if (!catalog.at(needed).builtin) tables.dependenciesOf[path].push_back(needed);
    }
  }
  return tables;
}

// Lifts the needs of assets to needs between archives. If an asset in A needs one in B and another
// in A, A lists only B. An archive whose assets need only each other gets an empty list, and one
// without any such needs is not named.
Value ManifestOf(const LookupTables& tables) {
  std::map<std::string, std::set<std::string>> dependencies;
  for (const auto& [path, needs] : tables.dependenciesOf) {
    for (const std::string& needed : needs) dependencies[tables.archiveOf.at(path)].insert(tables.archiveOf.at(needed));
  }
  Value manifest{.kind = Value::Kind::Map};
  for (const auto& [archive, others] : dependencies) {
    Value& list = manifest.items.emplace_back(Value{.kind = Value::Kind::List, .key = archive});
    for (const std::string& other : others) {
      if (other != archive) list.items.push_back({.kind = Value::Kind::Scalar, .text = other});
    }
  }
  return manifest;
}

}  // namespace

// Takes the catalog by value because the packed bytes are moved out of it.
void WriteArchives(Catalog catalog, const std::string& content, const std::string& folder) {
  // Flags change during this walk but no entry is added, so the iteration stays valid. Meeting a
  // newly flagged entry again does no harm.
  for (const auto& [path, entry] : catalog) {
    if (entry.builtin) BuildInWhatIsNeeded(entry, catalog);
  }

  ZipEntries builtin;
  std::map<std::string, ZipEntries> archives;
  for (auto& [path, entry] : catalog) {
    // A built-in asset gives its bytes to the built-in archive and keeps a link in their place. If
    // it also belongs to an archive, the next line puts just that link there, so the bytes are
    // stored once.
    if (entry.builtin) builtin[path] = std::exchange(entry.packed, PackBytes(AssetKind::BuiltinLink, ""));
    if (!entry.archive.empty()) archives[entry.archive][path] = std::move(entry.packed);
  }
  const LookupTables tables = TablesOf(catalog);
  // The tables travel as an archive of their own, so they have to be in before the archives are
  // written out.
  archives[ResourceManager::MANIFEST_BUNDLE] = tables.Pack().Entries();

  std::set<std::filesystem::path> written;
  const auto write = [&](const std::string& file, const std::string& bytes) {
    if (!std::filesystem::exists(file) || ReadFile(file) != bytes) WriteFile(file, bytes);
    // Noted even when the file was already right, or the clean-up at the end would remove it.
    written.insert(file);
  };
  DigestsByName digests;
  const auto writeListed = [&](const std::string& file, const std::string& bytes) {
    write(file, bytes);
    digests[std::filesystem::relative(file, folder).generic_string()] = DigestOf(bytes);
  };
  const std::string archiveFolder = folder + Loader::ArchiveFolder();
  writeListed(folder + kBuiltinArchive, BuildZip(builtin));
  writeListed(archiveFolder + Loader::Platform,
              BuildZip({{"Manifest", PackValue(AssetKind::Manifest, ManifestOf(tables))}}));
  for (const auto& [name, entries] : archives)
    writeListed(archiveFolder + name, std::string(kArchivePrefix) + BuildZip(entries));
  for (const SourceFile& note : ListFiles(content + kPrivacyNotes, ".html"))
    writeListed(folder + kPrivacyNotes + "/" + note.name + ".html", ReadFile(note.path));
  // Written last and without a digest of its own, since it can only list files that are finished.
  write(folder + kDigestList, WriteDigestList(digests));
  // Removes only .ab files among the archives and .html files among the notes; files of other
  // kinds stay.
  for (const auto& [listed, extension] : {std::pair(archiveFolder, ".ab"), {folder + kPrivacyNotes, ".html"}}) {
    for (const SourceFile& file : ListFiles(listed, extension)) {
      if (!written.contains(file.path)) std::filesystem::remove(file.path);
    }
  }
}

}  // namespace tg
