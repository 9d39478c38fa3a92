/*
 * Takes a resource from its url to a loaded asset and back. Load finds the archive and opens it;
 * Resource then loads its asset at once, while ResourceAsync waits until Poll sees archive and
 * dependencies ready, or until Force cuts the wait short. A load ends in Finish, or in GiveUp when
 * it cannot succeed, and both run the callbacks. UnLoad hands the archive back and clears what the
 * load had set.
 */
#include "core/resources/resource.h"

#include <fmt/core.h>

#include "core/resources/auto_unload.h"
#include "core/resources/resource_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace tg::ResourceFramework {

Object* AResource::Instantiate(bool autoUnload) {
  return Copy(nullptr, autoUnload, [](Object&) {});
}

Object* AResource::Instantiate(Vec3 position, float rotation, bool autoUnload) {
  return Copy(nullptr, autoUnload, [&](Object& copy) {
    copy.SetPosition(position);
    copy.SetRotation(rotation);
  });
}

Object* AResource::Instantiate(Object* parent, bool instantiateInWorldSpace, bool autoUnload) {
  if (!instantiateInWorldSpace) return Copy(parent, autoUnload, [](Object&) {});
  return Copy(nullptr, autoUnload, [&](Object& copy) { copy.SetParent(parent, Keep::World); });
}

Object* AResource::Copy(Object* parent, bool autoUnload, const std::function<void(Object&)>& place) {
  const TemplatePtr source = GetAsset<Template>();
  // Without a copy nothing takes over the caller's reference, even with autoUnload.
  if (!source) return nullptr;
  Object& copy = source->Instantiate(parent);
  place(copy);
  if (autoUnload) copy.Add<AutoUnload>().resource = this;
  return &copy;
}

void AResource::UnLoad() {
  if (!bundle) throw std::runtime_error("Resource.UnLoad() bundle is null.");
  // Comes before the archive is handed back, while `bundle` still points to it. Templates are not
  // released one by one.
  if (bundle->assetBundle && !std::dynamic_pointer_cast<const Template>(asset)) bundle->assetBundle->Release(url);
  asset = nullptr;
  // The exchange leaves `bundle` null, which ArchiveToOpen demands before the next Load.
  BundleManager::instance().UnLoad(std::exchange(bundle, nullptr));
  awaiter.reset();
  finishedCallback = {};
}

const std::string& AResource::ArchiveToOpen() const {
  if (url.empty()) throw std::invalid_argument("Resource.Load() url is null.");
  if (bundle) throw std::runtime_error("Resource.Load() bundle not null.");
  const auto& archives = ResourceManager::instance().ResourceBunldeDic;
  const auto found = archives.find(url);
  if (found == archives.end()) throw std::runtime_error(fmt::format("{}.Load() bundleUrl is null.", TypeName()));
  return found->second;
}

ABundle& AResource::RequireBundle(const char* operation) const {
  if (!bundle) throw std::runtime_error(fmt::format("{}.{}() bundle is null.", TypeName(), operation));
  return *bundle;
}

void AResource::ForceDependencies() {
  forcing = true;
  try {
    for (AResource* dependency : dependencies) {
      // If A and B need each other, forcing A marks it and forces B; B skips the marked A and
      // loads, and then A loads.
      if (!dependency->done && !dependency->forcing) dependency->Force();
    }
  } catch (...) {
    // Left set, the flag would make later walks pass this resource over.
    forcing = false;
    throw;
  }
  forcing = false;
}

void AResource::Finish() {
  done = true;
  // `done` is set first, so a callback that asks for the asset does not force the load again. The
  // signal is emptied before it is emitted, so its callbacks run once.
  std::exchange(finishedCallback, {}).Emit(*this);
}

void AResource::GiveUp() {
  Counted::GiveUp();
  std::exchange(finishedCallback, {}).Emit(*this);
}

void Resource::Load() {
  bundle = &BundleManager::instance().Load(ArchiveToOpen());
  LoadAsset();
}

void Resource::LoadAsset() {
  ABundle& source = RequireBundle("LoadAsset");
  ForceDependencies();
  // A scene archive gives no asset here, yet the load still counts as done.
  if (!source.isStreamedSceneAssetBundle) asset = source.LoadAsset(url);
  Finish();
}

AssetPtr<Asset> ResourceAsync::GetAsset() {
  if (!Ended()) Force();
  return asset;
}

void ResourceAsync::Load() { bundle = &BundleManager::instance().LoadAsync(ArchiveToOpen()); }

void ResourceAsync::UnLoad() {
  m_AssetBundleRequest.reset();
  AResource::UnLoad();
}

bool ResourceAsync::Poll() {
  // A failed dependency never becomes done, so waiting for it could go on for ever; its failure is
  // passed on instead.
  if (!Ended() && (bundle->failed || AnyDependencyFailed<AResource>(*this))) GiveUp();
  if (Ended()) return true;
  const auto archiveOpen = [](const AResource& resource) { return resource.bundle && resource.bundle->done; };
  if (!archiveOpen(*this) || !DependenciesReady<AResource>(*this, archiveOpen)) return false;
  // Begun only once, when all is ready; later polls ask the same request.
  if (!m_AssetBundleRequest) LoadAssetAsync();
  if (!m_AssetBundleRequest->IsDone()) return false;
  LoadAsset();
  return true;
}

void ResourceAsync::LoadAssetAsync() { m_AssetBundleRequest = RequireBundle("LoadAssetAsync").LoadAssetAsync(url); }

void ResourceAsync::LoadAsset() {
  ABundle& source = RequireBundle("LoadAsset");
  if (!source.isStreamedSceneAssetBundle) {
    // There is no request when Force comes before Poll has begun one, and the asset is then loaded
    // directly.
    asset = m_AssetBundleRequest ? m_AssetBundleRequest->Result() : source.LoadAsset(url);
  }
  Finish();
}

void ResourceAsync::Force() {
  ForceDependencies();
  // A callback run by a dependency may already have finished this load by asking for its asset.
  if (!done) LoadAsset();
}

void EditorResource::Load() {
  if (url.empty()) throw std::invalid_argument("EditorResource.Load() url is null.");
  LoadAsset();
}

}  // namespace tg::ResourceFramework
