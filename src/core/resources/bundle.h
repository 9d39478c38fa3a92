#pragma once

#include <optional>

#include "core/resources/counted.h"
#include "engine/assets/archive.h"

namespace tg::ResourceFramework {

// One archive as the bundle manager keeps it. Its `url` is the archive's name.
class ABundle : public Counted {
 public:
  virtual void Load() = 0;
  virtual void UnLoad();
  AssetRequest LoadAssetAsync(const std::string& name) { return {ArchiveFor("LoadAssetAsync", name), name}; }
  AssetPtr<Asset> LoadAsset(const std::string& name) { return ArchiveFor("LoadAsset", name)->LoadAsset(name); }
  // Takes the archive from a background open that has ended. Never waits.
  virtual bool IsOpen() { return assetBundle != nullptr; }

  std::shared_ptr<Archive> assetBundle;
  bool isStreamedSceneAssetBundle = false;
  std::vector<ABundle*> dependencies;

 protected:
  void Take(std::shared_ptr<Archive> archive);

 private:
  std::shared_ptr<Archive> ArchiveFor(const char* operation, const std::string& assetName);
  // Makes sure of `assetBundle`, or throws in the name of the operation.
  virtual void RequireOpen(const char* operation) = 0;
};

// Opens its file at once.
class Bundle final : public ABundle {
 public:
  void Load() override;

 private:
  const char* TypeName() const override { return "Bundle"; }
  void RequireOpen(const char* operation) override;
};

// An archive that opens over several frames, and which the bundle manager polls until then.
class ABundleAsync : public ABundle {
 public:
  virtual bool Poll() = 0;  // Whether it has opened or been given up.
};

// Opens its file in the background. Asking it for an asset meanwhile waits for that.
class BundleAsync final : public ABundleAsync {
 public:
  void Load() override;
  void UnLoad() override;
  bool IsOpen() override;
  bool Poll() override;

 private:
  const char* TypeName() const override { return "BundleAsync"; }
  void RequireOpen(const char* operation) override;

  std::optional<ArchiveRequest> m_AssetBundleCreateRequest;
};

}  // namespace tg::ResourceFramework
