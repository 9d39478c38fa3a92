#pragma once

#include <optional>

#include "core/resources/bundle.h"
#include "core/resources/resource_awaiter.h"

namespace tg::ResourceFramework {

// One loaded path, as the resource manager keeps it.
class AResource : public IResource, public Counted {
 public:
  // A routine can wait on it with `while (resource.keepWaiting()) co_await NextFrame();`.
  bool keepWaiting() const { return !Ended(); }

  const std::string& Url() const override { return url; }
  using IResource::GetAsset;
  AssetPtr<Asset> GetAsset() override { return asset; }
  Object* Instantiate(bool autoUnload = false) override;
  Object* Instantiate(Vec3 position, float rotation, bool autoUnload = false) override;
  Object* Instantiate(Object* parent, bool instantiateInWorldSpace, bool autoUnload = false) override;

  virtual void Load() = 0;
  virtual void UnLoad();
  void GiveUp() override;

  ABundle* bundle = nullptr;
  std::vector<AResource*> dependencies;
  std::optional<ResourceAwaiter> awaiter;
  Signal<IResource&> finishedCallback;

 protected:
  virtual void LoadAsset() = 0;
  // The name of the archive that holds the path, once it is certain that this may be loaded.
  const std::string& ArchiveToOpen() const;
  ABundle& RequireBundle(const char* operation) const;
  // Brings whatever is still loading in the background to its end, here and now.
  void ForceDependencies();
  virtual void Force() { ForceDependencies(); }
  void Finish();

  AssetPtr<Asset> asset;
  bool forcing = false;  // Ends the walk round a cycle.

 private:
  Object* Copy(Object* parent, bool autoUnload, const std::function<void(Object&)>& place);
};

// Loads its archive and its asset at once.
class Resource final : public AResource {
 public:
  void Load() override;

 private:
  const char* TypeName() const override { return "Resource"; }
  void LoadAsset() override;
};

// A resource that loads over several frames, and which the resource manager polls until then.
class AResourceAsync : public AResource {
 public:
  virtual bool Poll() = 0;  // Whether the load has ended.

 protected:
  virtual void LoadAssetAsync() = 0;
};

// Loads in the background, once its dependencies have.
class ResourceAsync final : public AResourceAsync {
 public:
  using IResource::GetAsset;
  AssetPtr<Asset> GetAsset() override;
  void Load() override;
  void UnLoad() override;
  bool Poll() override;

 private:
  const char* TypeName() const override { return "ResourceAsync"; }
  void LoadAsset() override;
  void LoadAssetAsync() override;
  void Force() override;

  std::optional<AssetRequest> m_AssetBundleRequest;
};

// What a load gives in editor mode, where no archive is read: it is done at once and has no asset.
class EditorResource final : public AResource {
 public:
  void Load() override;
  void UnLoad() override {}

 private:
  const char* TypeName() const override { return "EditorResource"; }
  void LoadAsset() override { Finish(); }
};

}  // namespace tg::ResourceFramework
