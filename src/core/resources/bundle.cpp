/*
 * Opens archives for the bundle manager, either at once or in the background, and serves assets
 * from them. Asset requests go through ArchiveFor, which lets the concrete class make sure of the
 * archive first. A background bundle takes its archive over from the request at the first poll or
 * asset request that needs it.
 */
#include "core/resources/bundle.h"

#include <fmt/core.h>

#include "core/resources/bundle_manager.h"

namespace tg::ResourceFramework {

void ABundle::UnLoad() {
  // Only this bundle's share is dropped; an archive handed to a request lives on with it. The url
  // and dependencies stay, as the manager still needs them after closing.
  assetBundle = nullptr;
  done = failed = isStreamedSceneAssetBundle = false;
  reference = 0;
}

void ABundle::Take(std::shared_ptr<Archive> archive) {
  assetBundle = std::move(archive);
  isStreamedSceneAssetBundle = assetBundle->HoldsScenes();
}

std::shared_ptr<Archive> ABundle::ArchiveFor(const char* operation, const std::string& assetName) {
  if (assetName.empty()) throw std::invalid_argument(fmt::format("{}.{}() name is null.", TypeName(), operation));
  RequireOpen(operation);
  return assetBundle;
}

void Bundle::Load() {
  if (assetBundle) throw std::runtime_error("Bundle.Load() assetBundle not null , Url:" + url + ".");
  const BundleManager& manager = BundleManager::instance();
  Take(Archive::Open(manager.GetFileUrl(url), manager.offset));
  // Reached only if the archive opened, since Take uses it unchecked.
  done = true;
}

void Bundle::RequireOpen(const char* operation) {
  if (!assetBundle) throw std::runtime_error(fmt::format("Bundle.{}() Bundle is null.", operation));
}

void BundleAsync::Load() {
  if (m_AssetBundleCreateRequest) {
    throw std::runtime_error("BundleAsync.Load() m_AssetBundleCreateRequest not null, " + url + ".");
  }
  const BundleManager& manager = BundleManager::instance();
  m_AssetBundleCreateRequest.emplace(manager.GetFileUrl(url), manager.offset);
}

void BundleAsync::UnLoad() {
  // Emptying the request also lets Load be called again, which throws while one is held.
  m_AssetBundleCreateRequest.reset();  // Waits for the other thread.
  ABundle::UnLoad();
}

bool BundleAsync::IsOpen() {
  // RequireOpen would wait for an unfinished request, hence the test of IsDone before it.
  if (m_AssetBundleCreateRequest && m_AssetBundleCreateRequest->IsDone()) RequireOpen("IsOpen");
  return assetBundle != nullptr;
}

bool BundleAsync::Poll() {
  if (AnyDependencyFailed<ABundle>(*this)) GiveUp();
  if (Ended()) return true;
  // Dependencies are asked whether their archive is open, not whether they are done, so two
  // bundles that depend on each other can both finish.
  if (!DependenciesReady<ABundle>(*this, [](ABundle& other) { return other.IsOpen(); }) || !IsOpen()) return false;
  done = true;
  // Its last user let go while it was opening. UnLoad clears `done` again, and BundleManager::Open
  // recognises such a bundle by that.
  if (reference == 0) UnLoad();
  return true;
}

void BundleAsync::RequireOpen(const char* operation) {
  if (!m_AssetBundleCreateRequest) {
    throw std::runtime_error(fmt::format("BundleAsync.{}() m_AssetBundleCreateRequest is null.", operation));
  }
  if (!assetBundle) Take(m_AssetBundleCreateRequest->Result());
}

}  // namespace tg::ResourceFramework
