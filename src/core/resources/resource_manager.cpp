/*
 * Keeps one entry per asset path in m_ResourceDic, which owns it, while the async list and the
 * release list hold bare pointers to the same entries. Load raises an entry's count and Unload
 * lowers it. OnFrameEnd alone destroys entries, after it has taken their pointers off both lists.
 * Initialize has to fill the two lookup tables before Load can find any dependencies.
 */
#include "core/resources/resource_manager.h"

#include "core/resources/lookup_tables.h"
#include "engine/run/run_local.h"

namespace tg::ResourceFramework {

ResourceManager& ResourceManager::instance() { return RunLocal<ResourceManager>(); }

void ResourceManager::Initialize(const std::string& platform, GetFileCallback getFileCallback, bool editor,
                                 std::uint64_t offset) {
  m_Editor = editor;
  // Both tables stay empty in editor mode, so Load finds no dependencies there.
  if (m_Editor) return;
  BundleManager& bundles = BundleManager::instance();
  bundles.Initialize(platform, std::move(getFileCallback), offset);
  // The archive manager has to be set up first, since it gives the manifest's location.
  LookupTables tables = LookupTables::Read(bundles.GetFileUrl(MANIFEST_BUNDLE), offset);
  ResourceBunldeDic = std::move(tables.archiveOf);
  ResourceDependencyDic = std::move(tables.dependenciesOf);
}

AResource& ResourceManager::Load(const std::string& path, bool async) {
  if (const auto known = m_ResourceDic.find(path); known != m_ResourceDic.end()) {
    AResource& resource = *known->second;
    // Without this, OnFrameEnd would destroy a resource that is in use again.
    if (resource.reference == 0) m_NeedUnloadList.remove(&resource);
    resource.AddReference();
    return resource;
  }

  // It is entered first, so that a cycle of dependencies ends here.
  AResource& resource = *(m_ResourceDic[path] = MakeResource(async));
  // OnFrameEnd finds the entry by this url, so it has to equal the map's key.
  resource.url = path;
  try {
    if (const auto listed = ResourceDependencyDic.find(path); listed != ResourceDependencyDic.end()) {
      // Each dependency gets one reference on behalf of this resource, which OnFrameEnd gives
      // back.
      for (const std::string& other : listed->second) resource.dependencies.push_back(&Load(other, async));
    }
    resource.AddReference();
    resource.Load();
  } catch (...) {
    resource.GiveUp();
    throw;
  }
  return resource;
}

std::unique_ptr<AResource> ResourceManager::MakeResource(bool async) {
  if (m_Editor) return std::make_unique<EditorResource>();
  if (!async) return std::make_unique<Resource>();
  auto resource = std::make_unique<ResourceAsync>();
  m_AsyncList.push_back(resource.get());
  return resource;
}

ResourceAwaiter ResourceManager::LoadWithAwaiter(const std::string& path) {
  AResource& resource = Load(path, true);
  if (!resource.awaiter) {
    resource.awaiter.emplace();
    // A load that has already ended gets its result here instead of waiting for OnFrame. Later
    // callers share the same awaiter.
    if (resource.Ended()) resource.awaiter->SetResult(resource);
  }
  return *resource.awaiter;
}

void ResourceManager::LoadWithCallback(const std::string& path, bool async, const Lifetime& owner,
                                       ResourceCallback callback) {
  AResource& resource = Load(path, async);
  if (!callback) return;
  if (resource.Ended()) return callback(resource);
  resource.finishedCallback.Connect(owner, std::move(callback));
}

void ResourceManager::Unload(IResource* resource) {
  // The cast gives null both for a null pointer and for an IResource of another kind, so both
  // throw.
  auto* counted = dynamic_cast<AResource*>(resource);
  if (!counted) throw std::invalid_argument("ResourceManager.Unload() resource is null.");
  counted->ReduceReference();
  if (counted->reference == 0) m_NeedUnloadList.push_back(counted);
}

void ResourceManager::Unload(const std::string& path) {
  if (path.empty()) throw std::invalid_argument("ResourceManager.Unload() assetUrl is null.");
  const auto known = m_ResourceDic.find(path);
  if (known == m_ResourceDic.end()) throw std::runtime_error("ResourceManager.Unload(),Unload [" + path + "] failed.");
  Unload(known->second.get());
}

void ResourceManager::OnFrame() {
  BundleManager::instance().OnFrame();
  PollInOrder(m_AsyncList, [](AResource& resource) {
    if (resource.awaiter) resource.awaiter->SetResult(resource);
  });
}

void ResourceManager::OnFrameEnd() {
  // Releasing a dependency may append to this list, so a whole chain goes in one frame: if only A
  // uses B, releasing A queues B, and the same loop then takes B.
  while (!m_NeedUnloadList.empty()) {
    // The extracted node owns the resource until the end of this round, which keeps it valid for
    // the steps below.
    const auto entry = m_ResourceDic.extract(m_NeedUnloadList.front()->url);
    m_NeedUnloadList.pop_front();
    AResource& resource = *entry.mapped();
    std::erase(m_AsyncList, &resource);
    resource.UnLoad();
    for (AResource* dependency : resource.dependencies) Unload(dependency);
  }
  BundleManager::instance().OnFrameEnd();
}

}  // namespace tg::ResourceFramework
