/*
 * Finds, unpacks and frees shared assets by their full path. Adopting a zip file enters its paths
 * in a run-wide index, through which FindAsset reaches the archive; LoadAsset unpacks on first use
 * and keeps the result. The request classes do the disk work on another thread and leave indexing
 * and unpacking to Result, on the caller's thread.
 */
#include "engine/assets/archive.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_set>

#include "engine/assets/builtin.h"
#include "engine/assets/packed_asset.h"
#include "engine/assets/zip_file.h"
#include "engine/base/content_error.h"
#include "engine/run/run.h"
#include "engine/run/run_local.h"

namespace tg {
namespace {

// Every copy of a template looks up all its sprites, so this is one lookup however many archives are open.
struct OpenArchives {
  // Weak, so that the index keeps no archive open; an expired entry counts as not found. When two
  // archives hold a path, the one adopted last has it.
  std::unordered_map<std::string, std::weak_ptr<Archive>> byAssetPath;
  bool unloadAsked = false, unloadsAtFrameEnd = false;
};

// An asset may hold others, such as a sprite its page, so a pass frees what the one before let go of.
void ReleaseUnusedEverywhere() {
  OpenArchives& open = RunLocal<OpenArchives>();
  if (!std::exchange(open.unloadAsked, false)) return;
  // A set, because an archive appears in the index once for each of its paths.
  std::unordered_set<std::shared_ptr<Archive>> archives;
  for (const auto& [path, held] : open.byAssetPath) {
    if (std::shared_ptr<Archive> archive = held.lock()) archives.insert(std::move(archive));
  }
  // If a page is visited before the sprite that holds it, the first pass frees the sprite, the
  // second the page, and the third finds nothing and ends the loop.
  for (bool freed = true; freed;) {
    freed = false;
    // The call stands before `freed`, or the first success would skip the remaining archives.
    for (const auto& archive : archives) freed = archive->ReleaseUnused() || freed;
  }
}

bool IsReady(const auto& future) { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

}  // namespace

AssetPtr<Asset> FindAsset(const std::string& path) {
  // Built-in assets come first and hide an archive's asset of the same path.
  if (AssetPtr<Asset> builtin = LoadBuiltinAsset(path)) return builtin;
  const auto& archives = RunLocal<OpenArchives>().byAssetPath;
  const auto found = archives.find(path);
  const std::shared_ptr<Archive> archive = found == archives.end() ? nullptr : found->second.lock();
  return archive ? archive->LoadAsset(path) : nullptr;
}

void NoArchiveHolds(const std::string& assetPath) {
  throw ContentError(fmt::format("{}: no archive holds {}", Run::Current().Setup().contentDir, assetPath));
}

std::vector<std::string> ArchiveManifest::ArchiveNames() const {
  std::vector<std::string> names;
  for (const Value& archive : archives.items) names.push_back(archive.key);
  return names;
}

// An archive that the manifest does not list gives an empty list, just as one without dependencies
// does.
std::vector<std::string> ArchiveManifest::DirectDependencies(const std::string& archiveName) const {
  std::vector<std::string> names;
  if (const Value* list = archives.Find(archiveName)) {
    for (const Value& name : list->items) names.push_back(name.AsText());
  }
  return names;
}

std::shared_ptr<Archive> Archive::Open(const std::string& filePath, std::uint64_t offset) {
  // The file is opened before Adopt runs, so a failure leaves the index untouched.
  return Adopt(std::make_shared<const ZipFile>(filePath, offset));
}

std::shared_ptr<Archive> Archive::Adopt(std::shared_ptr<const ZipFile> file) {
  auto archive = std::make_shared<Archive>();
  for (const std::string& path : file->Names()) {
    archive->assets[path] = nullptr;
    RunLocal<OpenArchives>().byAssetPath[path] = archive;
  }
  archive->file = std::move(file);
  return archive;
}

AssetPtr<Asset> Archive::LoadAsset(const std::string& path) {
  const auto found = assets.find(path);
  if (found == assets.end()) return nullptr;
  // Unpacking can come back here through FindAsset, as a sprite does for its texture. `found`
  // stays valid, since loading fills entries but adds none.
  if (!found->second) found->second = UnpackAsset(path, file->Read(path));
  return found->second;
}

std::vector<AssetPtr<Asset>> Archive::LoadAllAssets() {
  std::vector<AssetPtr<Asset>> all;
  for (const std::string& path : file->Names()) all.push_back(LoadAsset(path));
  return all;
}

void Archive::Release(const std::string& path) {
  // The path stays with null, so a later LoadAsset reads it afresh, even while somebody still
  // holds the old copy.
  if (const auto found = assets.find(path); found != assets.end()) found->second = nullptr;
}

void UnloadUnusedAssets() {
  OpenArchives& open = RunLocal<OpenArchives>();
  open.unloadAsked = true;
  // The callback is registered once and runs every frame; `unloadAsked` decides whether it does
  // anything, so several calls in a frame cost one release.
  if (!std::exchange(open.unloadsAtFrameEnd, true)) Run::Current().Every(Phase::Destroy, ReleaseUnusedEverywhere);
}

bool Archive::ReleaseUnused() {
  bool freed = false;
  for (auto& [path, asset] : assets) {
    // A count of 1 is this map's own reference.
    if (asset && asset.use_count() == 1) freed = (asset = nullptr, true);
  }
  return freed;
}

bool Archive::HoldsScenes() const {
  return std::ranges::any_of(file->Names(), [](const std::string& path) { return path.ends_with(".scene"); });
}

ArchiveRequest::ArchiveRequest(std::string filePath, std::uint64_t offset)
    : file(std::async(std::launch::async, [filePath = std::move(filePath), offset] {
        return std::make_shared<const ZipFile>(filePath, offset);
      })) {}

bool ArchiveRequest::IsDone() const { return IsReady(file); }

std::shared_ptr<Archive> ArchiveRequest::Result() {
  // Only now do the archive's paths become visible to FindAsset.
  if (!archive) archive = Archive::Adopt(file.get());
  return archive;
}

AssetRequest::AssetRequest(std::shared_ptr<Archive> source, std::string assetPath)
    : archive(std::move(source)), path(std::move(assetPath)) {
  const auto found = archive->assets.find(path);
  if (found == archive->assets.end() || found->second) return;
  // The task shares ownership of the file, so it does not depend on the archive object while it
  // reads.
  packed = std::async(std::launch::async, [file = archive->file, path = path] { return file->Read(path); });
}

bool AssetRequest::IsDone() const { return !packed.valid() || IsReady(packed); }

AssetPtr<Asset> AssetRequest::Result() {
  if (packed.valid()) {
    const std::string bytes = packed.get();
    AssetPtr<Asset>& asset = archive->assets.at(path);
    // The asset may have been loaded by other means meanwhile; keeping that one avoids a second
    // copy.
    if (!asset) asset = UnpackAsset(path, bytes);
  }
  return archive->LoadAsset(path);
}

}  // namespace tg
