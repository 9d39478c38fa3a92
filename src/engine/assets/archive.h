#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/value.h"

namespace tg {

class ZipFile;

// Which archive depends on which: a map from each archive's name to a list of names.
class ArchiveManifest final : public Asset {
 public:
  explicit ArchiveManifest(Value archives) : archives(std::move(archives)) {}

  std::vector<std::string> ArchiveNames() const;
  std::vector<std::string> DirectDependencies(const std::string& archiveName) const;

 private:
  Value archives;
};

// Lets every archive forget the assets that only it still holds, at the end of this frame, once the objects destroyed
// in it are gone. Assets that are still in use live on.
void UnloadUnusedAssets();

// An open file of packed assets, each of which is unpacked when it is first asked for. FindAsset reaches into it until
// its last owner lets go; assets that are still in use then live on. Main thread only. Whatever is missing or damaged
// on the disk throws a ContentError.
class Archive {
 public:
  static std::shared_ptr<Archive> Open(const std::string& filePath, std::uint64_t offset = 0);

  AssetPtr<Asset> LoadAsset(const std::string& path);  // Null for a path that it does not hold.
  std::vector<AssetPtr<Asset>> LoadAllAssets();
  // Forgets the asset, which frees it unless somebody still uses it.
  void Release(const std::string& path);
  bool HoldsScenes() const;
  // Forgets every asset that nobody else holds. Whether it freed one.
  bool ReleaseUnused();

 private:
  friend class ArchiveRequest;
  friend class AssetRequest;

  static std::shared_ptr<Archive> Adopt(std::shared_ptr<const ZipFile> file);

  std::shared_ptr<const ZipFile> file;
  std::unordered_map<std::string, AssetPtr<Asset>> assets;  // Every path, with null until it is loaded.
};

// An archive that another thread is opening.
class ArchiveRequest {
 public:
  ArchiveRequest(std::string filePath, std::uint64_t offset);

  bool IsDone() const;
  // Waits if it must, and always gives the same archive or the same error.
  std::shared_ptr<Archive> Result();

 private:
  std::shared_future<std::shared_ptr<const ZipFile>> file;
  std::shared_ptr<Archive> archive;
};

// An asset that another thread is reading.
class AssetRequest {
 public:
  AssetRequest(std::shared_ptr<Archive> archive, std::string path);

  bool IsDone() const;
  // Waits if it must, then unpacks the asset.
  AssetPtr<Asset> Result();

 private:
  std::shared_ptr<Archive> archive;
  std::string path;
  std::future<std::string> packed;  // Not valid when there is nothing left to read.
};

}  // namespace tg
