/*
 * Keeps one counted bundle per archive name and opens its dependencies along with it. Open adds a
 * reference and UnLoad takes one away; a bundle at zero is only queued, and OnFrameEnd closes it.
 * OnFrame drives the bundles that open in the background. Initialize must come first, as it
 * supplies the callback that turns names into file locations.
 */
#include "core/resources/bundle_manager.h"

#include "engine/base/files.h"
#include "engine/run/run_local.h"

namespace tg::ResourceFramework {

BundleManager& BundleManager::instance() { return RunLocal<BundleManager>(); }

void BundleManager::Initialize(const std::string& platform, GetFileCallback getFileCallback,
                               std::uint64_t archiveOffset) {
  offset = archiveOffset;
  // Stored before the archive is opened, because GetFileUrl throws without it.
  m_GetFileCallback = std::move(getFileCallback);

  std::vector<AssetPtr<Asset>> assets;
  try {
    platformArchive = Archive::Open(GetFileUrl(platform));
    assets = platformArchive->LoadAllAssets();
  } catch (const ContentError&) {
    // What is wrong with the file is for the content check at start-up to say.
  }
  // An archive that failed to open and one without assets both end here.
  if (assets.empty()) throw ContentError("BundleManager.Initialize() AssetBundleManifest load fail.");
  m_AssetBundleManifest = std::dynamic_pointer_cast<const ArchiveManifest>(assets.front());
}

ABundle& BundleManager::Open(const std::string& name, bool async) {
  if (const auto known = m_BundleDic.find(name); known != m_BundleDic.end()) {
    ABundle& bundle = *known->second;
    // Taking it off the queue rescues a bundle released earlier in the frame, usually with its
    // archive still open.
    if (bundle.reference == 0 && m_NeedUnloadList.remove(&bundle) > 0) {
      // One that was released while it opened has been closed ahead of its turn, and starts over.
      auto* closed = dynamic_cast<ABundleAsync*>(&bundle);
      if (closed && !closed->done && std::ranges::count(m_AsyncList, closed) == 0) {
        closed->UnLoad();
        closed->Load();
        m_AsyncList.push_back(closed);
      }
    }
    // A known bundle is returned as it was first made; `async` matters only for a new one.
    bundle.AddReference();
    return bundle;
  }

  // It is entered first, so that a cycle of dependencies ends here.
  std::unique_ptr<ABundle>& entry = m_BundleDic[name];
  if (async) {
    entry.reset(m_AsyncList.emplace_back(new BundleAsync));
  } else {
    entry = std::make_unique<Bundle>();
  }
  ABundle& bundle = *entry;
  bundle.url = name;
  try {
    if (m_AssetBundleManifest) {
      for (const std::string& other : m_AssetBundleManifest->DirectDependencies(name)) {
        // Each bundle holds one reference to each of its direct dependencies, which OnFrameEnd
        // gives back.
        bundle.dependencies.push_back(&Open(other, async));
      }
    }
    bundle.AddReference();
    bundle.Load();
  } catch (...) {
    // The entry stays in the map, since a dependency that leads back here may already hold its
    // address.
    bundle.GiveUp();
    throw;
  }
  return bundle;
}

void BundleManager::UnLoad(ABundle* bundle) {
  if (!bundle) throw std::invalid_argument("BundleManager.UnLoad() bundle is null.");
  bundle->ReduceReference();
  if (bundle->reference == 0) m_NeedUnloadList.push_back(bundle);
}

std::string BundleManager::GetFileUrl(const std::string& name) const {
  if (!m_GetFileCallback) throw std::runtime_error("BundleManager.GetFileUrl() m_GetFileCallback is null.");
  // Checked before the callback runs, so that it is given only names that stay inside the folder.
  if (LeadsOutside(name))
    throw ContentError("BundleManager.GetFileUrl() '" + name + "' is outside the archive folder.");
  return m_GetFileCallback(name);
}

void BundleManager::OnFrame() {
  PollInOrder(m_AsyncList, [](ABundle&) {});
}

void BundleManager::OnFrameEnd() {
  while (!m_NeedUnloadList.empty()) {
    // The extracted node owns the bundle until the end of this pass, so its dependencies can still
    // be read after it is closed.
    const auto entry = m_BundleDic.extract(m_NeedUnloadList.front()->url);
    m_NeedUnloadList.pop_front();
    ABundle& bundle = *entry.mapped();
    // The polling list holds plain pointers and must let go before the bundle is destroyed.
    std::erase(m_AsyncList, &bundle);
    bundle.UnLoad();
    // This may add to the queue being emptied, so a chain closes in one go: if A alone uses B,
    // closing A queues B for the next pass.
    for (ABundle* dependency : bundle.dependencies) UnLoad(dependency);
  }
}

}  // namespace tg::ResourceFramework
